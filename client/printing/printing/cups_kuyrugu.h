// A finished page file handed to a CUPS queue through libcups, with the queue's own answer: the
// job counts as sent only when the queue gave it a number and has not refused (cancelled or
// aborted) it by the time its state is read, so a queue that refuses leaves nothing marked printed.
#pragma once

#include <QString>

namespace printing {

// Sends `dosya` (a PDF) to the queue `kuyruk` under the job title
// `baslik`; true when the queue took it, else false with the queue's reason in `hata`.
bool cupsKuyrugunaGonder(const QString& kuyruk, const QString& dosya, const QString& baslik, QString* hata);

} // namespace printing
