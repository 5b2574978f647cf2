# The game, the development tools and the benchmarks.
