"""The steps of a build, found by folder. Each module has a number ORDER and a function run(build).

10-29 read the sources, 30-59 make assets and check tables, 60-79 pack and link, and 90 checks the references.
"""
