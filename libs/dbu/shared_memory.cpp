// Shared-memory blocks through QSharedMemory, laid out byte for byte as the block record
// (little-endian, no padding); the busy byte is claimed with an atomic test-and-set.
#include "shared_memory.h"

#include "library_state.h"
#include "fieldlists/ole_date.h"

#include "text/cp1254.h"

#include <QDateTime>
#include <QSharedMemory>
#include <QWidget>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <map>
#include <memory>

namespace dbu {
namespace {

// Offsets of the block record.
constexpr int kText = 0, kBusy = 256, kWriter = 257, kReader = 261, kCreated = 265, kLastWrite = 273,
              kLastRead = 281, kWritesSinceRead = 289, kReads = 293;

// Shared by the whole process. A read that finds the block busy or missing leaves the earlier text
// in place.
QString& readResult()
{
    static QString text;
    return text;
}

// Blocks this process created, attached until the process ends (their destructors detach,
// and the last process to detach removes the block).
std::map<QString, std::unique_ptr<QSharedMemory>>& createdBlocks()
{
    static std::map<QString, std::unique_ptr<QSharedMemory>> blocks;
    return blocks;
}

// The endian helpers accept unaligned addresses, which the packed record needs: kWriter, for
// example, lies at the odd offset 257.
template <typename T> void put(uchar* block, int offset, T value)
{
    qToLittleEndian(value, block + offset);
}
template <typename T> T get(const uchar* block, int offset)
{
    return qFromLittleEndian<T>(block + offset);
}

double now()
{
    const QDateTime local = QDateTime::currentDateTime();
    // Relabels the local clock reading as UTC without converting it, so the stored stamp keeps the
    // local date and time.
    return toOleDate(QDateTime(local.date(), local.time(), Qt::UTC));
}

// The caller's application window as the block's 32-bit writer or reader identity.
quint32 callerWindow()
{
    const QWidget* w = LibraryState::instance().applicationWindow;
    // internalWinId only reports an existing native window and does not create one, unlike winId.
    // The cast keeps the low 32 bits, the width of the record's field.
    return w ? quint32(w->internalWinId()) : 0;
}

// Makes a single attempt to turn the busy byte from 0 to 1 and never waits. False means the byte
// was already set and the block must not be touched.
bool claim(uchar* block)
{
    uchar expected = 0;
    return __atomic_compare_exchange_n(block + kBusy, &expected, uchar(1), false, __ATOMIC_ACQ_REL,
                                       __ATOMIC_ACQUIRE);
}

// The release order makes everything written to the block visible before another process can see
// it as free. Call it only while holding the claim.
void release(uchar* block)
{
    __atomic_store_n(block + kBusy, uchar(0), __ATOMIC_RELEASE);
}

// An attachment for one access, detached when it goes out of scope.
class Attachment {
public:
    explicit Attachment(const QString& name) : memory_(name)
    {
        // A segment shorter than the record is let go and then looks missing, because the fields
        // up to offset 296 would lie outside it. A larger one is accepted.
        if (memory_.attach() && memory_.size() < kSharedBlockSize)
            memory_.detach();
    }
    uchar* block() { return memory_.isAttached() ? static_cast<uchar*>(memory_.data()) : nullptr; }

private:
    QSharedMemory memory_;
};

void storeText(uchar* block, const QString& text)
{
    // The text field is one length byte followed by 255 bytes, so longer text is cut. The second
    // cut, on the converted bytes, keeps the length within one byte and the copy within the field.
    QByteArray bytes = text::toCp1254(text.left(255));
    bytes.truncate(255);
    block[kText] = uchar(bytes.size());
    // Clears the remains of a longer earlier text: after "ab" replaces "abcdef", no "cdef" stays
    // behind the new length.
    std::memset(block + kText + 1, 0, 255);
    std::memcpy(block + kText + 1, bytes.constData(), size_t(bytes.size()));
}

QString loadText(const uchar* block)
{
    // The length comes from a single byte, so the read cannot run past offset 255 into the busy
    // byte.
    return text::fromCp1254(reinterpret_cast<const char*>(block + kText + 1), block[kText]);
}

// Runs the access on the block with its busy byte claimed: 0, 1 busy, -1 no such block.
int withClaimedBlock(const QString& name, const std::function<void(uchar*)>& access)
{
    // The attachment must outlive the access and the release, since both use its memory; it
    // detaches on return.
    Attachment a(name);
    uchar* block = a.block();
    if (!block)
        return kMemMissing;
    // A busy block is reported at once and the access does not run; trying again is left to the
    // caller.
    if (!claim(block))
        return kMemBusy;
    access(block);
    release(block);
    return kMemDone;
}

} // namespace

int paylasilanbellekyarat(const QString& name)
{
    if (Attachment(name).block())
        return 1;
    auto memory = std::make_unique<QSharedMemory>(name);
    if (!memory->create(kSharedBlockSize))
        return 1;
    auto* block = static_cast<uchar*>(memory->data());
    // The busy byte is set first, and the two clears step around it, covering offsets 0 to 255 and
    // 257 to 296. The block therefore stays marked busy until its creation time is stored.
    block[kBusy] = 1;
    std::memset(block, 0, kBusy);
    std::memset(block + kWriter, 0, size_t(kSharedBlockSize - kWriter));
    put<double>(block, kCreated, now());
    release(block);
    // Keeping the object is what keeps the block alive. A local one would detach on return and, as
    // the only user, take the block with it.
    createdBlocks()[name] = std::move(memory);
    return 0;
}

int paylasilanbellekyaz(const QString& name, const QString& text)
{
    return withClaimedBlock(name, [&](uchar* block) {
        storeText(block, text);
        put<quint32>(block, kWriter, callerWindow());
        put<double>(block, kLastWrite, now());
        // Counts the writes nobody has read yet: two writes in a row give 2, and the next read
        // sets it back to 0.
        put<qint32>(block, kWritesSinceRead, get<qint32>(block, kWritesSinceRead) + 1);
    });
}

int paylasilanbellekoku(const QString& name)
{
    // Reading also needs the claim, because it changes the reader, the time and both counters. The
    // text is copied out before the release, so no claiming writer can change it midway.
    return withClaimedBlock(name, [](uchar* block) {
        put<quint32>(block, kReader, callerWindow());
        put<double>(block, kLastRead, now());
        put<qint32>(block, kWritesSinceRead, 0);
        put<qint32>(block, kReads, get<qint32>(block, kReads) + 1);
        readResult() = loadText(block);
    });
}

QString sharedMemoryReadResult()
{
    return readResult();
}

bool readSharedBlockFields(const QString& name, SharedBlockFields* fields)
{
    // Looks without claiming, so a busy block can be inspected too. When the block is missing,
    // *fields is left as it was.
    Attachment a(name);
    const uchar* block = a.block();
    if (!block)
        return false;
    fields->text = loadText(block);
    fields->busy = block[kBusy] != 0;
    fields->writer = get<quint32>(block, kWriter);
    fields->reader = get<quint32>(block, kReader);
    fields->created = get<double>(block, kCreated);
    fields->lastWrite = get<double>(block, kLastWrite);
    fields->lastRead = get<double>(block, kLastRead);
    fields->writesSinceRead = get<qint32>(block, kWritesSinceRead);
    fields->reads = get<qint32>(block, kReads);
    return true;
}

bool setSharedBlockBusy(const QString& name, bool busy)
{
    Attachment a(name);
    uchar* block = a.block();
    if (!block)
        return false;
    // An unconditional store, not a claim: true says only that the block exists, not that the byte
    // had another value before.
    __atomic_store_n(block + kBusy, uchar(busy ? 1 : 0), __ATOMIC_RELEASE);
    return true;
}

} // namespace dbu
