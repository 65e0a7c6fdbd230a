"""The generators behind make_content.py. Each has a `generate()`."""
