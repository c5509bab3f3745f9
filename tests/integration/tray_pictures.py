"""The tray icon's two pictures, which both editions draw alike, as the
desktop tests tell them apart on the screen: by the main colour of each, the
red disc and the yellow one, and how near a pixel lies to it."""

RED = (220, 0, 0)
YELLOW = (255, 224, 0)


def near(pixel, colour, tolerance=45):
    """Whether each channel of pixel lies within tolerance of colour's."""
    return max(abs(a - b) for a, b in zip(pixel, colour)) <= tolerance
