// Pickers of warehouse cards (depotanim): active, with a "not specified" row, production
// warehouses, passive ones included, and multiple choice.
#pragma once

#include <QString>

namespace core { class SecTanim; }

qint64 sec_depo(const QString& ilkMetin, bool otomatik, qint64 ilkAnahtar);
// -1 for the row "<Depo Belirtilmemiş>".
qint64 sec_depobelirtilmemisli(const QString& ilkMetin, bool otomatik, qint64 ilkAnahtar);
qint64 sec_imalatdeposu(const QString& ilkMetin, bool otomatik, qint64 ilkAnahtar);
qint64 sec_depotumu(qint64 ilkAnahtar);
QString sec_depocoklu(const QString& onSecim, bool pasiflerDahil);
// A warehouse slip of kind 0 to 6 (ISLEMTIPI) in the client's own picker: its slip number FISNO.
qint64 sec_depofisi(int fisTipi);

namespace core {
enum class DepoListesi { Aktif, Belirtilmemisli, Imalat, Tumu };
SecTanim depoTanimi(DepoListesi liste);
SecTanim depoCokluTanimi(const QString& onSecim, bool pasiflerDahil);
SecTanim depoFisiTanimi(int fisTipi); // kinds 0 to 6
} // namespace core
