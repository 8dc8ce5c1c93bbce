// Named shared-memory blocks of 297 bytes that programs on one computer use to pass a short
// text: create, write, read, and the read result of the last successful read.
#pragma once

#include <QString>

namespace dbu {

// Result codes of writing and reading.
enum SharedMemoryResult { kMemDone = 0, kMemBusy = 1, kMemMissing = -1 };

constexpr int kSharedBlockSize = 297;

// 0 when created, 1 when a block of that name exists already or cannot be created. The
// creating process keeps the block attached until it ends; the block goes with its last user.
int paylasilanbellekyarat(const QString& name);
int paylasilanbellekyaz(const QString& name, const QString& text);
int paylasilanbellekoku(const QString& name);
QString sharedMemoryReadResult();

// The fields of the block, for callers and tests that look inside it.
struct SharedBlockFields {
    QString text;
    bool busy = false;
    quint32 writer = 0;
    quint32 reader = 0;
    double created = 0;
    double lastWrite = 0;
    double lastRead = 0;
    qint32 writesSinceRead = 0;
    qint32 reads = 0;
};
// False when no block of that name exists.
bool readSharedBlockFields(const QString& name, SharedBlockFields* fields);
// Sets or clears the busy byte directly (a holder outside the exports, as another process is).
bool setSharedBlockBusy(const QString& name, bool busy);

} // namespace dbu
