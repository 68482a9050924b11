"""The sprite table entry shared by every recipe module."""


class Sprite:
    def __init__(self, name, size, make, use, pivot=(0.5, 0.5), border=None, group=None, index=None, extra=None):
        self.name = name
        self.size = size  # (width, height) in pixels
        self.make = make  # () -> Canvas
        self.use = use
        self.pivot = pivot
        self.border = border  # 9-slice borders in pixels: (left, bottom, right, top)
        self.group = group
        self.index = index
        self.extra = extra or {}

    def entry(self):
        e = {"name": self.name, "file": f"ui/{self.name}.png", "width": self.size[0], "height": self.size[1],
             "pivot": [self.pivot[0], self.pivot[1]]}
        if self.border:
            e["border"] = list(self.border)
        if self.group:
            e["group"] = self.group
        if self.index is not None:
            e["index"] = self.index
        e.update(self.extra)
        e["use"] = self.use
        return e
