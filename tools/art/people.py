SPRITES = []


def manifest_section():
    return {}
