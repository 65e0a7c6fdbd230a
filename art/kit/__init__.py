"""What recipes draw and compose with: svg, palette, shapes, space, armature and synth. See docs/art.md."""
