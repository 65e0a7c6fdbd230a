"""Writes armatures: bones that carry pictures, and keyframed animations of them. Here y points up."""

from .svg import Svg

CHANNELS = ("x", "y", "rotation", "scaleX", "scaleY", "opacity", "image")


class Armature:
    def __init__(self, name):
        self.name = name
        self.pictures = {}  # File name -> Svg.
        self.animations = {}
        self._bones = []

    def bone(self, name, *images, parent=None, at=(0, 0), anchor=None, scale=1, **rest):
        """Adds a bone, drawn above the earlier ones unless `z` says otherwise.

        An image is an Svg or the path of a picture made elsewhere. It turns about `anchor`, in fractions of its size
        from the bottom left: by default the origin of an Svg that has a `view`, or else the middle. `rest` may give
        rotation, opacity, color, z and additive.
        """
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        bone = {"name": name, "x": at[0], "y": at[1], "scaleX": sx, "scaleY": sy, **rest}
        if parent:
            bone["parent"] = parent
        bone["images"] = [self._image(image, anchor) for image in images]
        self._bones.append(bone)
        return self

    def animation(self, name, duration, loop=False, scale=0.5, events=None):
        """`duration` is in frames, and `scale` frames pass in a tick of 1/60 s.

        `events` is {name: [frame numbers, from 1]}; tools/content/skeletons.py carries them into the animation table.
        """
        self.animations[name] = Animation(duration, loop, scale, events or {})
        return self.animations[name]

    def describe(self):
        return {"bones": self._bones, "animations": {name: vars(a) for name, a in self.animations.items()}}

    def _image(self, image, anchor):
        if not isinstance(image, Svg):
            file, origin = image, (0.5, 0.5)
        else:
            file = next((name for name, known in self.pictures.items() if known is image), None)
            file = file or f"{self.name}_{len(self.pictures)}.png"
            self.pictures[file] = image
            x, y, w, h = image.view
            origin = (-x / w, 1 + y / h) if (x, y) != (0, 0) else (0.5, 0.5)
        anchor_x, anchor_y = anchor or origin
        return {"file": file, "anchorX": round(anchor_x, 4), "anchorY": round(anchor_y, 4)}


class Animation:
    def __init__(self, duration, loop, scale, events):
        self.duration, self.loop, self.scale, self.event = duration, loop, scale, events
        self.bones = {}

    def key(self, bone, ease="linear", **channels):
        """Keys channels of a bone: those of CHANNELS, and `scale` for both axes.

        A channel is {frame: value}, or a list of values spread evenly over the animation, or one value throughout.
        Any value may be (value, ease) to shape the way from it to the next key.
        """
        if "scale" in channels:
            channels["scaleX"] = channels["scaleY"] = channels.pop("scale")
        for channel, keys in channels.items():
            if channel not in CHANNELS:
                raise ValueError(f"{bone} has no channel {channel}")
            self.bones.setdefault(bone, {})[channel] = [
                self._key(frame, *(value if isinstance(value, tuple) else (value, ease)))
                for frame, value in sorted(self._by_frame(keys).items())]
        return self

    def _by_frame(self, keys):
        if isinstance(keys, dict):
            return keys
        keys = keys if isinstance(keys, list) else [keys]
        # A loop's last key is its first again, one frame past the end.
        span = self.duration if self.loop else self.duration - 1
        return {span * i / max(1, len(keys) - 1): value for i, value in enumerate(keys)}

    @staticmethod
    def _key(frame, value, ease):
        return [round(frame, 3), round(value, 3)] + ([] if ease == "linear" else [ease])
