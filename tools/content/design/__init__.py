"""The design of the roster and its economy, from which roster.py makes the tables."""
