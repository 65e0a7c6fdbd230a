"""The design of the campaign, from which tables.py makes its chart, battles and teams."""
