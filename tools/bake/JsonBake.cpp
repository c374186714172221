#include "Bakers.h"
#include "Process.h"
#include "Source.h"

namespace bake {

void Publish(const std::filesystem::path& finished, const std::filesystem::path& out) {
    MakeParentFolder(out);
    std::error_code error;
    std::filesystem::rename(finished, out, error);
    if (error) {
        // A work folder on another file system: copy instead.
        std::filesystem::copy_file(finished, out,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

void BakeJson(const std::filesystem::path& in, const std::filesystem::path& out) {
    LoadJson(in);
    TempDir work(out);
    auto copy = work.Path() / out.filename();
    std::filesystem::copy_file(in, copy);
    Publish(copy, out);
}

}  // namespace bake
