// A job handed to a CUPS queue, with the queue's own answer: a job counts as sent only when the
// queue gave it a number and has not refused (cancelled or aborted) it by the time its state is
// read, so a queue that refuses leaves nothing marked printed. Both printer kinds use it.
#pragma once

#include <QString>

namespace core {

// Sends `dosya` (a PDF) to the queue `kuyruk` under the job title `baslik`, `kopya` copies
// of it; true when the queue took it, else false with the queue's reason in `hata`.
bool cupsKuyrugunaGonder(const QString& kuyruk, const QString& dosya, const QString& baslik, QString* hata,
                         int kopya = 1);

// Whether job `no` of `kuyruk`, just queued, has been cancelled or aborted already; a queue or
// server that does not list the job counts as keeping it.
bool cupsIsiReddedildi(const QString& kuyruk, int no);

// Whether the print server this client would use (CUPS_SERVER, the client's settings, else the
// local one) answers a connection; `sunucu` gets its name. lp answers "no such queue" for any
// queue when no server runs, so a refusal is read against this first.
bool cupsSunucusunaUlasilir(QString* sunucu = nullptr);

} // namespace core
