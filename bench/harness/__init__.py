"""The benchmark's driver: an X server of its own, the runs of the programs, and the figures."""
