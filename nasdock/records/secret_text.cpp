/*
 * Stores a credential in memory pages of its own, shared by reference count between copies, and
 * wipes them when the last copy goes. Empty text has no buffer at all, which is what isEmpty
 * tests. Temporary strings made from the text are cleaned with WipeText.
 */
#include "records/secret_text.h"

#include "records/appliance_info.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstring>
#include <new>

namespace nasdock {

namespace {

// Unlike a plain memset, explicit_bzero is not optimised away when the memory is never read again.
void Wipe(void *data, size_t size)
{
    explicit_bzero(data, size);
}

} // namespace

void KeepProcessFromDumps()
{
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

// The characters in whole pages of their own, left out of core dumps and of forked children.
class SecretText::Buffer {
public:
    // size_ must be declared before mapped_, which is computed from it. The extra character leaves
    // room for a closing zero, which the fresh anonymous mapping already holds.
    explicit Buffer(QStringView text) : size_(size_t(text.size())), mapped_(Rounded((size_ + 1) * sizeof(char16_t)))
    {
        KeepProcessFromDumps();
        void *pages = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        madvise(pages, mapped_, MADV_DONTDUMP);
        madvise(pages, mapped_, MADV_DONTFORK);
        chars_ = static_cast<char16_t *>(pages);
        std::memcpy(chars_, text.utf16(), size_ * sizeof(char16_t));
    }
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;
    ~Buffer()
    {
        Wipe(chars_, mapped_);
        munmap(chars_, mapped_);
    }

    QStringView text() const { return QStringView(chars_, qsizetype(size_)); }

private:
    static size_t Rounded(size_t bytes)
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        // Rounds up to whole pages: with 4096-byte pages, 22 bytes give 4096 and 4097 give 8192.
        return (bytes + page - 1) / page * page;
    }

    size_t size_;
    size_t mapped_;
    char16_t *chars_ = nullptr;
};

SecretText::SecretText(QStringView text)
{
    if (!text.isEmpty())
        buffer_ = std::make_shared<const Buffer>(text);
}

bool SecretText::isEmpty() const
{
    return !buffer_;
}

QStringView SecretText::View() const
{
    return buffer_ ? buffer_->text() : QStringView();
}

SecretText SecretText::Fitted(qsizetype maxBytes) const
{
    if (!buffer_)
        return {};
    QString text = View().toString();
    QString fitted = FitUtf8(text, maxBytes);
    // An equal length means nothing was cut, so the existing buffer is shared instead of making a
    // second one.
    SecretText result = fitted.size() == text.size() ? *this : SecretText(fitted);
    // The order matters: if fitted shares its characters with text, this only drops that
    // reference, and text is then the sole owner and can be overwritten.
    WipeText(fitted);
    WipeText(text);
    return result;
}

bool SecretText::SharesBufferWith(const SecretText &other) const
{
    return buffer_ == other.buffer_;
}

bool operator==(const SecretText &a, QStringView b)
{
    return a.View() == b;
}

bool operator==(const SecretText &a, const SecretText &b)
{
    return a.buffer_ == b.buffer_ || a.View() == b.View();
}

void WipeText(QString &text)
{
    // Writing to a shared string would first make a private copy and wipe only that.
    if (text.isDetached())
        Wipe(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}

void WipeText(QByteArray &bytes)
{
    if (bytes.isDetached())
        Wipe(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

} // namespace nasdock
