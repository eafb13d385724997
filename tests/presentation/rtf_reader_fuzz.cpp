// libFuzzer entry for RtfReader: any bytes must read and turn into HTML without a crash, a hang or
// undefined behaviour.
#include "presentation/rtf_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const nasdock::RtfDocument doc =
        nasdock::RtfReader::Read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    (void)nasdock::RtfReader::ToHtml(doc);
    return 0;
}
