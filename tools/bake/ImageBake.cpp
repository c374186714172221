#include "Bakers.h"
#include "Process.h"
#include "Source.h"

#include <fstream>

namespace bake {

void BakeImage(const std::filesystem::path& in, const std::filesystem::path& out) {
    if (!std::ifstream(in)) throw BakeError("", "cannot be read");
    TempDir work(out);
    auto png = work.Path() / "picture.png";
    RunTool({"rsvg-convert", "--format=png", "--output=" + png.string(), in.string()});
    Publish(png, out);
}

}  // namespace bake
