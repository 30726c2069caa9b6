// make_icons ICON_DIR WINDOW_ICON_SOURCE: draws the logo screen's strokes, frame and sparkle on a graphics
// screen, as the logo screen leaves them, and makes the program's icons from its frame: askalot-N.png in
// ICON_DIR for each size the desktop's icon theme and the web page's manifest look for, the window icon's
// pixels as a C++ source, and askalot-preview.png, the whole screen as the page's picture for link previews.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "askalot/window_icon_pixels.h"
#include "machine/screen.h"
#include "opening/logo_strokes.h"
#include "services/graphics_screen.h"
#include "services/text_screen.h"
#include "tools/icon_image.h"
#include "tools/rgba_png.h"

namespace askalot {
namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 192, 256, 512};
// The size that sites showing a link's preview ask for.
constexpr int kPreviewWidth = 1200;
constexpr int kPreviewHeight = 630;
constexpr PixelArea kWholeScreen{0, 0, 319, 199};
// The logo's outer frame, corners included.
constexpr PixelArea kIconArea{55, 12, 255, 162};

// The logo in mode 13 with its default colours, as the logo screen draws it.
Screen logoScreen() {
    Screen screen;
    TextScreen text(screen);
    GraphicsScreen graphics(screen, text);
    graphics.setMode(13);
    for (const std::string_view strokes : kLogoStrokes) graphics.draw(strokes);
    for (const std::string_view strokes : {kLogoFrame, kSparkle, kSparkleFlash}) graphics.draw(strokes);
    return screen;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string pngFile(const RgbaImage& icon) {
    const std::vector<uint8_t> png = encodeRgbaPng(icon);
    return std::string(png.begin(), png.end());
}

std::string windowIconSource(const RgbaImage& icon) {
    std::string source =
        "// The window's icon, made by make_icons from the logo screen.\n"
        "#include \"askalot/window_icon_pixels.h\"\n\n"
        "namespace askalot {\n\n"
        "const uint8_t kWindowIconPixels[kWindowIconSize * kWindowIconSize * 4] = {";
    const std::size_t bytesPerLine = static_cast<std::size_t>(icon.width) * 4;
    for (std::size_t i = 0; i < icon.pixels.size(); ++i) {
        source += i % bytesPerLine == 0 ? "\n    " : " ";
        source += std::to_string(icon.pixels[i]) + ",";
    }
    source += "\n};\n\n}  // namespace askalot\n";
    return source;
}

void makeIcons(const std::filesystem::path& iconDir, const std::filesystem::path& windowIconPath) {
    const Screen logo = logoScreen();
    std::filesystem::create_directories(iconDir);
    for (const int size : kIconSizes) {
        const RgbaImage icon = squareIcon(logo, kIconArea, kLowResolutionPixelAspect, size);
        writeFile(iconDir / ("askalot-" + std::to_string(size) + ".png"), pngFile(icon));
    }
    const RgbaImage preview =
        fittedPicture(logo, kWholeScreen, kLowResolutionPixelAspect, kPreviewWidth, kPreviewHeight);
    writeFile(iconDir / "askalot-preview.png", pngFile(onBlack(preview)));
    writeFile(windowIconPath,
              windowIconSource(squareIcon(logo, kIconArea, kLowResolutionPixelAspect, kWindowIconSize)));
}

}  // namespace
}  // namespace askalot

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons ICON_DIR WINDOW_ICON_SOURCE\n");
        return 2;
    }
    try {
        askalot::makeIcons(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_icons: %s\n", error.what());
        return 1;
    }
    return 0;
}
