"""The design of the roster and its economy, from which tables.py makes the tables."""
