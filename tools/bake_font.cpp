// Placeholder until the real font baker lands: blank glyphs.
#include <cstdio>
int main(int argc, char** argv) {
    if (argc != 4) return 2;
    FILE* out = std::fopen(argv[3], "w");
    if (!out) return 1;
    std::fprintf(out, "#include <cstdint>\nnamespace askalot {\nextern const uint8_t kFont8x16[256 * 16] = {};\nextern const uint8_t kFont8x8[256 * 8] = {};\n}\n");
    std::fclose(out);
    return 0;
}
