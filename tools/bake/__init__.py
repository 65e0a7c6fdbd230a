"""The machinery behind bake_art.py."""
