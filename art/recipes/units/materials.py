"""What the three races are made of."""

from kit.palette import RORAVED_LIGHT, RURADU_LIGHT, VIRA_LIGHT

# Ruradu: painted steel, lit in amber.
STEEL = "#4f88c6"
NAVY = "#2c4c86"
ALLOY = "#cfdcea"
IRON = "#566078"
RUBBER = "#2c3044"
HAZARD = "#f59a23"
SIGNAL = "#dc4048"
AMBER = RURADU_LIGHT
SKIN = "#f8c9a4"

# Vira: shell and flesh, lit in acid green.
SHELL = "#8a3cc0"
NIGHT = "#4c2a86"
FLESH = "#dc6aa8"
WINE = "#a02c6c"
BONE = "#f0e2c0"
BILE = "#7cc23a"
MAW = "#2c0c2c"
ACID = VIRA_LIGHT

# Roraved: gold and ivory, lit in cyan.
GOLD = "#e6ad38"
BRONZE = "#a06a2a"
IVORY = "#f4ecd8"
ROYAL = "#3450b4"
ONYX = "#34305a"
CRYSTAL = "#48c8f0"
AETHER = RORAVED_LIGHT

SINGULARITY = "#05030c"
FIRE = "#ff6a2a"
FROST = "#7ad8ff"
MERCY = "#5cf5a8"
VOID = "#d070ff"
