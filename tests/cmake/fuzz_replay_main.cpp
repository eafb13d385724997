// The main() of a fuzz target built without libFuzzer (see fuzz.cmake): runs the target's
// LLVMFuzzerTestOneInput once on every file named, or found in the folders named, the way
// libFuzzer runs a kept corpus with -runs=0. A finding shows as the target's own abort or as a
// sanitizer report; the input's name is printed before it runs.
//   <fuzzer> FILE_OR_FOLDER...

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

namespace fs = std::filesystem;

bool Collect(const fs::path &path, std::vector<fs::path> &inputs)
{
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        inputs.push_back(path);
        return true;
    }
    if (!fs::is_directory(path, error)) {
        std::fprintf(stderr, "fuzz replay: %s is neither a file nor a folder\n", path.c_str());
        return false;
    }
    for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error))
            inputs.push_back(it->path());
    }
    if (error) {
        std::fprintf(stderr, "fuzz replay: cannot read %s: %s\n", path.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!Collect(argv[i], inputs))
            return 2;
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "fuzz replay: no input found\n");
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());

    for (const fs::path &input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) {
            std::fprintf(stderr, "fuzz replay: cannot read %s\n", input.c_str());
            return 2;
        }
        std::fprintf(stderr, "Running: %s (%zu bytes)\n", input.c_str(), bytes.size());
        // A buffer of exactly the input's size, so that AddressSanitizer sees a read past its end.
        const std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), data.get());
        LLVMFuzzerTestOneInput(data.get(), bytes.size());
    }
    std::fprintf(stderr, "fuzz replay: %zu inputs ran\n", inputs.size());
    return 0;
}
