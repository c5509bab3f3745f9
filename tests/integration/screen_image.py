"""A screenshot read back as pixels: the binary PPM that ImageMagick's import
writes for a file name ending in .ppm (8 or 16 bits a channel, as the build
of ImageMagick has it), read without an imaging library."""


class ScreenImage:
    def __init__(self, path):
        with open(path, "rb") as image:
            data = image.read()
        fields = []
        position = 0
        # "P6", width, height and the largest value, separated by white
        # space, then one white space character and the pixels.
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        if fields[0] != b"P6" or int(fields[3]) not in (255, 65535):
            raise ValueError("%s is not a binary PPM of 8 or 16 bits" % path)
        self.width = int(fields[1])
        self.height = int(fields[2])
        # Two bytes a channel, the more significant first, for 16 bits.
        self._bytes = 1 if int(fields[3]) == 255 else 2
        self._pixels = data[position + 1:]

    def pixel(self, x, y):
        """(red, green, blue) at x, y."""
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError("(%d, %d) lies outside %dx%d" % (x, y, self.width, self.height))
        start = 3 * self._bytes * (y * self.width + x)
        return tuple(self._pixels[start + channel * self._bytes] for channel in range(3))
