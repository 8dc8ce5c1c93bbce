// Rendering a character page: labels are written into a grid of blanks in the order they were
// made, so a later label's characters cover an earlier one's; blanks cover nothing.
#include "printing/karakter_sayfasi.h"

#include <QRegularExpression>

#include <algorithm>

namespace printing {

// Keeps labels in creation order, with an index by name, and renders them into rows of text. ciz
// places the header and footer labels once and the detail labels once per record in rx; yerlestir
// maps each label to page rows, using satirlar to split, wrap, cut and align its text. Texts that
// lose characters or find no row are collected in kesilenler_ and yerlesmeyenler_, which describe
// the latest ciz only.
KarakterEtiketi& KarakterSayfasi::etiket(const QString& ad)
{
    const auto it = sira_.constFind(ad);
    if (it != sira_.constEnd())
        return etiketler_[*it];
    sira_.insert(ad, etiketler_.size());
    etiketler_.push_back(KarakterEtiketi{});
    etiketler_.back().ad = ad;
    return etiketler_.back();
}

const KarakterEtiketi* KarakterSayfasi::bul(const QString& ad) const
{
    const auto it = sira_.constFind(ad);
    return it == sira_.constEnd() ? nullptr : &etiketler_[*it];
}

// Fills each line with as many words as fit: "ABCDEFG HI" at width 5 becomes "ABCDE" and "FG HI".
// Runs of blanks collapse when wrapping, but a text that already fits is returned unchanged.
QStringList KarakterSayfasi::sar(const QString& metin, int genislik)
{
    if (genislik <= 0 || metin.size() <= genislik)
        return {metin};
    QStringList r;
    QString satir;
    for (QString kelime : metin.split(u' ', Qt::SkipEmptyParts)) {
        while (kelime.size() > genislik) { // a word longer than the width is broken
            if (!satir.isEmpty())
                r << satir;
            r << kelime.left(genislik);
            kelime = kelime.mid(genislik);
            satir.clear();
        }
        if (satir.isEmpty())
            satir = kelime;
        else if (satir.size() + 1 + kelime.size() <= genislik)
            satir += u' ' + kelime;
        else {
            r << satir;
            satir = kelime;
        }
    }
    // A text of blanks alone, longer than the width, still yields one empty line.
    if (!satir.isEmpty() || r.isEmpty())
        r << satir;
    return r;
}

namespace {

bool rakamVar(QStringView metin)
{
    return std::any_of(metin.begin(), metin.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QStringList KarakterSayfasi::satirlar(const KarakterEtiketi& e, const QString& metin, QStringList* kesilenler)
{
    // The two-character break comes first in the pattern, so it ends one line instead of adding an
    // empty one.
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\r|\n"));
    QStringList parcalar;
    for (const QString& p : metin.split(satirSonu))
        parcalar << (e.sarmali ? sar(p, e.genislik) : QStringList{p});
    int genislik = e.genislik;
    if (e.buyume == Buyume::Genislik)
        for (const QString& p : parcalar)
            genislik = std::max(genislik, int(p.size()));
    if (e.buyume == Buyume::Yok)
        parcalar = parcalar.mid(0, std::max(0, e.yukseklik));
    for (QString& p : parcalar) {
        // A right-aligned column holds a number: cut at its width it would print another value.
        if (kesilenler && e.sagaYasli && p.size() > genislik && rakamVar(QStringView(p).mid(std::max(0, genislik))))
            *kesilenler << p.trimmed();
        p.truncate(std::max(0, genislik));
        if (e.sagaYasli)
            p = p.rightJustified(genislik, u' ');
    }
    return parcalar;
}

void KarakterSayfasi::yerlestir(QStringList& sayfa, const KarakterEtiketi& e, int bantUst, int bantBoyu,
                                const QString& metin) const
{
    // ust counts from the top of the band, not of the page; bantUst is added when the page row is
    // worked out.
    const int ust = e.altSatirda ? bantBoyu - 1 : e.ust;
    if (!e.gorunur)
        return;
    // A total, a number or a whole text that finds no row of its band would print nowhere.
    const bool denetlenir = e.bant == Bant::Alt || e.sagaYasli || e.butun;
    const auto yerlesmedi = [&](const QString& parca) {
        if (denetlenir && rakamVar(parca))
            yerlesmeyenler_ << parca.simplified();
    };
    if (ust < 0 || ust >= bantBoyu) {
        yerlesmedi(metin);
        return;
    }
    const QStringList parcalar = satirlar(e, metin, &kesilenler_);
    for (int i = 0; i < parcalar.size(); ++i) {
        const int satir = bantUst + ust + i;
        // The loop goes on past a line without a row, so each later line is also checked and
        // reported.
        if (ust + i >= bantBoyu || satir < 0 || satir >= sayfa.size()) {
            yerlesmedi(parcalar[i]);
            continue;
        }
        const QString& p = parcalar[i];
        // On a page 80 wide, "123456" at column 76 prints "1234"; the "56" past the edge puts the
        // whole text in kesilenler_.
        const QStringView tasan = QStringView(p).mid(std::max(0, sayfaGenisligi - e.sol));
        if (e.sol + p.size() > sayfaGenisligi && (e.butun ? !tasan.trimmed().isEmpty() : rakamVar(tasan)))
            kesilenler_ << p.trimmed(); // digits, or any of a whole text, past the page's edge
        QString& hedef = sayfa[satir];
        for (int k = 0; k < p.size(); ++k) {
            const int kolon = e.sol + k;
            if (kolon < 0 || kolon >= sayfaGenisligi)
                continue;
            if (p.at(k) != u' ')
                hedef[kolon] = p.at(k);
        }
    }
}

QStringList KarakterSayfasi::ciz() const
{
    kesilenler_.clear();
    yerlesmeyenler_.clear();
    const int boy = std::max(0, sayfaBoyu);
    QStringList sayfa(boy, QString(std::max(0, sayfaGenisligi), u' '));
    const int altUst = boy - std::max(0, altYuksekligi);
    const int detayBoyu = std::max(1, detayYuksekligi);
    for (const KarakterEtiketi& e : etiketler_) {
        if (e.bant == Bant::Baslik)
            yerlestir(sayfa, e, 0, baslikYuksekligi, e.metin);
        else if (e.bant == Bant::Alt)
            yerlestir(sayfa, e, altUst, std::max(0, altYuksekligi), e.metin);
    }
    for (int i = 0; i < rx.size(); ++i) {
        const int ust = std::max(0, baslikYuksekligi) + i * detayBoyu;
        // A record is drawn only if it ends above the footer: 66 rows with a header of 20, a
        // footer of 10 and one-row records leave room for 36.
        if (ust + detayBoyu > altUst)
            break;
        for (const KarakterEtiketi& e : etiketler_)
            if (e.bant == Bant::Detay)
                yerlestir(sayfa, e, ust, detayBoyu, e.alan.isEmpty() ? e.metin : rx[i].value(e.alan));
    }
    // Trailing blanks go last, because yerlestir writes by column index and needs rows of full
    // width.
    for (QString& s : sayfa) {
        qsizetype n = s.size();
        while (n > 0 && s.at(n - 1) == u' ')
            --n;
        s.truncate(n);
    }
    return sayfa;
}

} // namespace printing
