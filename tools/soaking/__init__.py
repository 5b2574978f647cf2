"""The checks of tools/soak. Each module offers `cases(bench)`, and a case raises `Failure` or says how much it did."""
