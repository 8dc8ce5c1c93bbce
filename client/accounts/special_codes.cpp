// The kind table of the special codes, built once.
#include "accounts/special_codes.h"

namespace accounts {
namespace {

// Builds the fixed table of special-code kinds and looks kinds up by number. Each entry ties a
// kind to its title and to the record columns that carry its value, which the value statements use
// for counting and renaming. The table is made on first use and then shared read-only, so pointers
// returned by ozelKodTuru stay valid for the run.
QString s(const char* t) { return QString::fromUtf8(t); }

QList<OzelKodTuru> turleriYap()
{
    const QString stok = s(" stok kartı, "), cari = s(" cari kartı, "), evrak = s(" fatura/irsaliye evrağı, ");
    const QString stoktanim = QStringLiteral("stoktanim"), fatura = QStringLiteral("fatura");
    const auto kod = [](const char* onEk, int n) { return QLatin1String(onEk) + QString::number(n); };
    QList<OzelKodTuru> t;
    for (int n = 1; n <= 3; ++n)
        t << OzelKodTuru{n, s("Stok Özel Kodu %1").arg(n), {{stoktanim, kod("OZELKOD", n), stok}},
                         kod("STOKOZELKOD", n), kod("OZELKOD", n)};
    // Account codes 1 to 5 become kinds 4 to 8: n = 2 gives kind 5 on column OZELKOD2 of chtanim.
    for (int n = 1; n <= 5; ++n)
        t << OzelKodTuru{n + 3, s("Cari Hesap Özel Kod %1").arg(n), {{QStringLiteral("chtanim"), kod("OZELKOD", n), cari}},
                         kod("OZELKOD", n), kod("CHOZELKOD", n)};
    t << OzelKodTuru{9, s("Fatura Özel Kodu"), {{fatura, QStringLiteral("OZELKOD"), evrak}}, {}, QStringLiteral("FTOZELKOD")};
    // This kind lives in two tables. Their order matters, since SpecialCodes::soru pairs each
    // count with the text at the same position.
    t << OzelKodTuru{10, s("Cari Hareket Özel Kodu"),
                     {{QStringLiteral("carihareket"), QStringLiteral("HAROZELKOD"), s(" cari hareket girişi ve ")},
                      {fatura, QStringLiteral("HAROZELKOD"), evrak}},
                     QStringLiteral("HAROZELKOD"), QStringLiteral("HAROZELKOD")};
    t << OzelKodTuru{11, s("Grup Özel Kodu"), {}, {}, {}};
    t << OzelKodTuru{12, s("Kalem Özel Kodu"), {}, {}, {}};
    t << OzelKodTuru{13, s("Stok Ek Özel Kod 4"), {{stoktanim, QStringLiteral("OZELKOD4"), stok}}, {}, {}};
    t << OzelKodTuru{14, s("Stok Ek Özel Kod 5"), {{stoktanim, QStringLiteral("OZELKOD5"), stok}}, {}, {}};
    t << OzelKodTuru{15, s("Gelir/Gider Kartı Özel Kodu"), {}, {}, {}};
    return t;
}

} // namespace

const QList<OzelKodTuru>& ozelKodTurleri()
{
    static const QList<OzelKodTuru> turler = turleriYap();
    return turler;
}

const OzelKodTuru* ozelKodTuru(int no)
{
    const QList<OzelKodTuru>& t = ozelKodTurleri();
    // The lookup is by position, so entries must stay in number order without gaps: kind 9 is read
    // from index 8. Numbers outside 1 to 15 give null.
    return no >= 1 && no <= t.size() ? &t[no - 1] : nullptr;
}

} // namespace accounts
