/*
 * Checks that isSoftwareRasteriser judges an OpenGL renderer string by the rasteriser it names and
 * not by any mention of LLVM: the Radeon string contains "LLVM 15.0.6" yet counts as hardware, and
 * so does an empty string.
 */
#include "backends/sdl/renderer_choice.h"

#include <gtest/gtest.h>

namespace askalot {
namespace {

TEST(RendererChoice, TellsSoftwareRasterisersFromGraphicsCards) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},  // LLVM, but a card
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
}  // namespace askalot
