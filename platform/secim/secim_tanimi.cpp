// Picker definition reader: a cursor walks the working copy; settings apply as they are met, blocks
// read up to their end lines, and a missing end line or a bad number is an error, not a guess.
#include "secim/secim_tanimi.h"

#include <QHash>

namespace scm {
namespace {

// Turns the lines of a definition into a SecimTanimi in one pass. secimTanimiOku builds an
// Okuyucu, whose constructor filters the lines through calismaKopyasi; oku then hands each line to
// a block method or to ayar, and all of them fill the same t_. Order in the text matters: multiple
// choice switched on before or after the column block gives different columns. A failed read
// leaves as SecimHatasi, so the caller gets a finished definition or none. gridKolonlari and
// aramaKolonlari work afterwards on the result.
const QString kBitirSecim = QStringLiteral("Bitir SECIM");

// Blanks around the number are accepted, so " 120 " gives 120; empty text, "12a" or a value beyond
// int throws and ends the whole read.
int tamsayi(const QString& metin)
{
    bool ok = false;
    const int n = metin.trimmed().toInt(&ok);
    if (!ok)
        throw SecimHatasi(QStringLiteral("'%1' geçerli bir tamsayı değeri değil").arg(metin));
    return n;
}

// For the colouring rules: text that tamsayi would refuse becomes -1 here and the read goes on.
int tamsayiVeyaEksiBir(const QString& metin)
{
    bool ok = false;
    const int n = metin.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Cuts at the first '@' only: "x@a@b" gives "a@b".
QString atSonrasi(const QString& satir)
{
    const qsizetype at = satir.indexOf(QLatin1Char('@'));
    return at < 0 ? satir : satir.mid(at + 1);
}

// Field i of a split line; past the last field, the last one.
QString alan(const QStringList& alanlar, int i)
{
    // Repeating the last field lets short lines work. In "KOD,80,Kod,Hayir,$2" field 5 is also
    // "$2", so the column gets two decimals, while the same text as field 4 is no colour name and
    // means white.
    return alanlar.isEmpty() ? QString() : alanlar.value(i, alanlar.last());
}

class Okuyucu {
public:
    Okuyucu(const QStringList& satirlar, SecimOkuyucu okuyucu)
        : satirlar_(calismaKopyasi(satirlar)), kutuphane_(okuyucu == SecimOkuyucu::Kutuphane)
    {
        if (!kutuphane_)
            t_.gridFont = 7; // the client's list draws Arial 7 until "GRIDFONT" says otherwise
    }

    SecimTanimi oku()
    {
        while (imlec_ < satirlar_.size()) {
            const QString satir = satirlar_[imlec_++];
            // The comparison is exact and calismaKopyasi keeps indentation, so " Bitir SECIM" does
            // not end the definition. Lines after the end line are not looked at.
            if (satir == kBitirSecim)
                return t_;
            if (satir == QLatin1String("Basla SQLKOD"))
                sqlBlogu();
            else if (satir == QLatin1String("Basla ALANLAR"))
                kolonBlogu();
            else if (satir == QLatin1String("Basla RENKLENDIRME"))
                renkBlogu();
            else
                ayar(satir);
        }
        throw SecimHatasi(QStringLiteral("Seçim tanımı \"Bitir SECIM\" satırı ile bitmiyor"));
    }

private:
    // The lines up to the block's end line; `icerir`: the end line need only contain the text.
    QStringList blok(const QString& ad, const QString& son, bool icerir = false)
    {
        QStringList out;
        while (imlec_ < satirlar_.size()) {
            // The cursor moves before the test, so the end line is consumed and oku goes on after
            // it. Nothing else is special inside a block: a "Bitir SECIM" met here is an ordinary
            // line of it.
            const QString satir = satirlar_[imlec_++];
            if (icerir ? satir.contains(son) : satir == son)
                return out;
            out << satir;
        }
        throw SecimHatasi(QStringLiteral("\"%1\" bloğu \"%2\" satırı ile kapanmıyor").arg(ad, son));
    }

    void sqlBlogu()
    {
        // A second SQL block replaces the first; the column block does the same.
        t_.sql.clear();
        for (const QString& s : blok(QStringLiteral("Basla SQLKOD"), QStringLiteral("Bitir SQLKOD")))
            t_.sql << atSonrasi(s);
    }

    void kolonBlogu()
    {
        const QStringList satirlar = blok(QStringLiteral("Basla ALANLAR"), QStringLiteral("Bitir ALANLAR"));
        // 20 columns, or 19 when multiple choice is already on. If it is switched on later, 20
        // pass here and cokluAc drops one, which again leaves 19 beside the ticks.
        const int sinir = t_.cokluSecim ? kEnFazlaKolon - 1 : kEnFazlaKolon;
        if (satirlar.size() > sinir)
            throw SecimHatasi(QStringLiteral("Seçim listesi en fazla %1 kolon gösterebilir").arg(sinir));
        t_.kolonlar.clear();
        for (const QString& s : satirlar) {
            const QStringList a = atSonrasi(s).split(QLatin1Char(','));
            SecimKolonu k;
            k.alan = alan(a, 0);
            k.genislik = tamsayi(alan(a, 1));
            k.baslik = alan(a, 2);
            k.kalin = alan(a, 3) == QLatin1String("Kalin");
            k.renk = kolonRengi(alan(a, 4));
            const QString bicim = alan(a, 5);
            // Only "$0" to "$3" set the decimals; "$4" or "$12" leaves -1.
            if (bicim.size() == 2 && bicim[0] == QLatin1Char('$') && bicim[1] >= QLatin1Char('0')
                && bicim[1] <= QLatin1Char('3'))
                k.ondalik = bicim[1].digitValue();
            t_.kolonlar << k;
        }
        // Remembers the mode this block was read in, which cokluAc needs to decide whether the
        // first column goes.
        kolonlarCokluOncesi_ = !t_.cokluSecim;
    }

    void renkBlogu()
    {
        // With `icerir` set, "x Bitir RENKLENDIRME" closes the block too. Rules of several blocks
        // add up, since t_.renkler is not cleared.
        const QStringList satirlar = blok(QStringLiteral("Basla RENKLENDIRME"),
                                          QStringLiteral("Bitir RENKLENDIRME"), true);
        for (const QString& s : satirlar) {
            const QStringList a = atSonrasi(s).split(QLatin1Char(','));
            // A short "A,B,Sari" still makes a rule: alan repeats "Sari" for fields 2 to 4, so
            // both numbers become -1 and the colour is yellow.
            const QColor renk = kuralRengi(alan(a, 4));
            if (!renk.isValid())
                continue; // an unknown colour leaves the cells as they are
            t_.renkler << grid::CellColourRule{alan(a, 0), alan(a, 1), tamsayiVeyaEksiBir(alan(a, 2)),
                                               tamsayiVeyaEksiBir(alan(a, 3)), renk};
        }
    }

    void ayar(const QString& satir)
    {
        // Only the first '=' splits, so "ARAMA=a=b" has the value "a=b". Neither side is trimmed:
        // "BASLIK =x" matches no key.
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        if (esit < 0)
            return;
        const QString anahtar = satir.left(esit);
        const QString deger = satir.mid(esit + 1);
        // Standing before the chain, this keeps the client from reaching cokluAc, so its
        // cokluSecim stays false and its column limit 20.
        if (!kutuphane_ && istemciOkumaz(anahtar))
            return;
        // Unknown keys fall through silently, and a repeated text or number key keeps its last
        // value. SECIMKUTUSU can only be switched off and COKLUSECIM only on, while SERBESTSECIM
        // follows its last line, where anything but "Evet" means off. "Hayır" needs QStringLiteral
        // because ı is not a Latin-1 character.
        if (anahtar == QLatin1String("BASLIK")) t_.baslik = deger;
        else if (anahtar == QLatin1String("METINACIKLAMA")) t_.metinAciklama = deger;
        else if (anahtar == QLatin1String("FORMENI")) t_.formEni = tamsayi(deger);
        else if (anahtar == QLatin1String("GRIDFONT")) t_.gridFont = tamsayi(deger);
        else if (anahtar == QLatin1String("ARAMA")) t_.arama = deger;
        else if (anahtar == QLatin1String("ARAMAALAN")) t_.aramaAlan = deger;
        else if (anahtar == QLatin1String("SONUC")) t_.sonuc = deger;
        else if (anahtar == QLatin1String("SONUCSTR")) t_.sonucStr = deger;
        else if (anahtar == QLatin1String("COKLUSECIMDEF")) t_.cokluSecimDef = deger;
        else if (anahtar == QLatin1String("SERBESTSECIM")) t_.serbestSecim = deger == QLatin1String("Evet");
        else if (anahtar == QLatin1String("BOSDONUSDEGERI")) t_.bosDonusDegeri = deger;
        else if (anahtar == QLatin1String("BOSSECIMDEGERI")) t_.bosSecimDegeri = deger;
        else if (anahtar == QLatin1String("BOSSECIMDEGERISTR")) t_.bosSecimDegeriStr = deger;
        else if (anahtar == QLatin1String("SECIMKUTUSU") && deger == QStringLiteral("Hayır")) t_.secimKutusu = false;
        else if (anahtar == QLatin1String("COKLUSECIM") && deger == QLatin1String("Evet")) cokluAc();
    }

    static bool istemciOkumaz(const QString& anahtar)
    {
        return anahtar == QLatin1String("COKLUSECIM") || anahtar == QLatin1String("COKLUSECIMDEF")
               || anahtar == QLatin1String("BOSSECIMDEGERI") || anahtar == QLatin1String("BOSSECIMDEGERISTR");
    }

    // Multiple choice switched on after the column block: the list's first column was laid out
    // for the first defined column and now holds the ticks, so that column is lost.
    void cokluAc()
    {
        // Testing cokluSecim keeps a repeated "COKLUSECIM=Evet" from removing another column. With
        // A, B and C read before the switch, B and C remain; read after it, all three stay.
        if (!t_.cokluSecim && kolonlarCokluOncesi_ && !t_.kolonlar.isEmpty())
            t_.kolonlar.removeFirst();
        t_.cokluSecim = true;
    }

    QStringList satirlar_;
    // Index of the next unread line, shared by oku and blok; it only moves forward.
    qsizetype imlec_ = 0;
    bool kutuphane_;
    SecimTanimi t_;
    bool kolonlarCokluOncesi_ = false;
};

} // namespace

QList<int> SecimTanimi::aramaKolonlari() const
{
    QList<int> out;
    // The mask "101" over three columns gives 0 and 2. Both bounds are needed, as the mask may be
    // shorter or longer than the list. Positions count over the columns left after reading, so one
    // dropped by cokluAc shifts them.
    for (int i = 0; i < arama.size() && i < kolonlar.size(); ++i)
        if (arama[i] == QLatin1Char('1'))
            out << i;
    return out;
}

QStringList calismaKopyasi(const QStringList& satirlar)
{
    QStringList out;
    for (const QString& s : satirlar) {
        qsizetype i = 0;
        while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t')))
            ++i;
        // Judged on the whole line, before the prefix goes: "  ;x" is dropped, but "a>>>;x" stays
        // as ";x".
        if (i == s.size() || s[i] == QLatin1Char(';'))
            continue;
        const qsizetype ic = s.indexOf(QLatin1String(">>>"));
        // Cuts after the first ">>>" only: "a>>>FORMENI=400" becomes "FORMENI=400", and
        // "a>>>b>>>c" becomes "b>>>c".
        out << (ic < 0 ? s : s.mid(ic + 3));
    }
    return out;
}

SecimTanimi secimTanimiOku(const QStringList& satirlar, SecimOkuyucu okuyucu)
{
    return Okuyucu(satirlar, okuyucu).oku();
}

QList<grid::ColumnDef> gridKolonlari(const SecimTanimi& tanim)
{
    QList<grid::ColumnDef> kolonlar;
    // Order is kept, so a column has the same index here as in tanim.kolonlar, the numbering
    // aramaKolonlari returns.
    for (const SecimKolonu& k : tanim.kolonlar) {
        grid::ColumnDef c;
        c.field = k.alan;
        c.caption = k.baslik;
        c.width = k.genislik;
        c.bold = k.kalin;
        c.background = k.renk;
        c.decimals = k.ondalik;
        // "$0" counts as a format too: no decimals, but separators. Only -1 goes without them.
        c.thousands = k.ondalik >= 0;
        kolonlar << c;
    }
    return kolonlar;
}

QColor kolonRengi(const QString& ad)
{
    // Names must match exactly, capitals and the blank included.
    static const QHash<QString, QColor> tablo = {
        {QStringLiteral("Acik Yesil"), QColor(20, 252, 113)},  {QStringLiteral("Koyu Yesil"), QColor(0, 149, 52)},
        {QStringLiteral("Acik Mavi"), QColor(109, 254, 236)},  {QStringLiteral("Koyu Mavi"), QColor(62, 77, 253)},
        {QStringLiteral("Acik Kirmizi"), QColor(252, 31, 48)}, {QStringLiteral("Koyu Kirmizi"), QColor(165, 34, 31)},
        {QStringLiteral("Acik Gri"), QColor(205, 205, 205)},   {QStringLiteral("Koyu Gri"), QColor(105, 105, 105)},
        {QStringLiteral("Acik Turuncu"), QColor(255, 167, 79)}, {QStringLiteral("Acik Sari"), QColor(255, 255, 108)},
        {QStringLiteral("Acik Mor"), QColor(255, 102, 255)}};
    return tablo.value(ad, QColor(255, 255, 255));
}

QColor kuralRengi(const QString& ad)
{
    // Not interchangeable with the column table: "Acik Yesil" is unknown here, and "AcikYesil" is
    // (0, 255, 0) against that table's (20, 252, 113).
    static const QHash<QString, QColor> tablo = {
        {QStringLiteral("Kirmizi"), QColor(128, 0, 0)},      {QStringLiteral("Mavi"), QColor(0, 0, 255)},
        {QStringLiteral("Yesil"), QColor(0, 128, 0)},        {QStringLiteral("Sari"), QColor(255, 255, 0)},
        {QStringLiteral("Gri"), QColor(128, 128, 128)},      {QStringLiteral("AcikKirmizi"), QColor(255, 0, 0)},
        {QStringLiteral("AcikMavi"), QColor(0, 255, 255)},   {QStringLiteral("AcikYesil"), QColor(0, 255, 0)},
        {QStringLiteral("AcikGri"), QColor(192, 192, 192)}};
    // The default QColor is invalid, which renkBlogu relies on to leave the rule out.
    return tablo.value(ad);
}

} // namespace scm
