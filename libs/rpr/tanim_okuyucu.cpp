// Reading a plain report definition: the line stream with its macros first, then the keys up to
// the first "Basla" line and the sections in the loader's order of comparison.
#include "tanim_okuyucu.h"

#include "text/cp1254.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

namespace rpr {
namespace {

const QString kBitirRapor = QStringLiteral("Bitir Rapor");

// Keeps the leading entries up to the first empty one: "A|B||C" gives A and B. An empty text
// splits into one empty entry and so gives an empty list.
QStringList bosaKadar(const QStringList& parcalar)
{
    QStringList sonuc;
    for (const QString& p : parcalar) {
        if (p.isEmpty())
            break;
        sonuc << p;
    }
    return sonuc;
}

// Tells whether a parameter line is followed by inner lines that run to ">>>//". SqlSecim and
// SqlCokluSecim have them in a super report only; in a plain one the line after them is already
// the next parameter.
bool icliTur(const QString& tur, bool super)
{
    if (super && (tur == QLatin1String("SqlSecim") || tur == QLatin1String("SqlCokluSecim")))
        return true;
    static const QStringList turler{
        QStringLiteral("SqlSecimTamsayi"), QStringLiteral("SqlCokluSecimTamsayi"), QStringLiteral("SqlSecimMetin"),
        QStringLiteral("SqlSecimTarih"),   QStringLiteral("CokluSecim"),           QStringLiteral("TekliSecim"),
        QStringLiteral("SiraliSecim")};
    return turler.contains(tur);
}

} // namespace

bool dosyaSatirlari(const QString& dosya, QStringList* satirlar, QString* hata)
{
    QString yol = QString(dosya).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Relative paths are resolved against the program's directory, so the working directory has no
    // influence.
    if (QDir::isRelativePath(yol))
        yol = QDir(QCoreApplication::applicationDirPath()).filePath(yol);
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        *hata = QStringLiteral("Rapor dosyası açılamıyor: %1 (%2)").arg(dosya, f.errorString());
        return false;
    }
    QStringList sonuc = text::fromCp1254(f.readAll()).split(QLatin1Char('\n'));
    // Section and end lines are later compared as whole lines, so a carriage return left at the
    // end would keep them from matching.
    for (QString& s : sonuc) {
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
    }
    *satirlar = sonuc;
    return true;
}

void SorguSatirlari::ekle(const QString& satir)
{
    // The content goes into two lists and the line as stored, with what precedes its "@", into a
    // third. All three grow together, so the same index means the same line.
    sql << icerik(satir);
    kopya << icerik(satir);
    ham << satir;
}

QStringList RaporTanimi::grupluAlanlar() const { return bosaKadar(grupluAlanlarMetni.split(QLatin1Char('|'))); }
QStringList RaporTanimi::toplananAlanlar() const { return bosaKadar(toplananAlanlarMetni.split(QLatin1Char('|'))); }

bool TanimOkuyucu::duzRaporBasligi(const QString& satir)
{
    return satir == QStringLiteral("<VELTTicari Rapor Tanımı>") || satir == QStringLiteral("<VELT SatışTakip Rapor Tanımı>");
}

bool TanimOkuyucu::superRaporBasligi(const QString& satir) { return satir == QStringLiteral("<VELTTicari Tablo Tanımı>"); }

// Collects the repeat groups that tekrarlariAc later puts in place of "$$" lines, so it has to run
// before dosyaSatirlariniAl. A group goes from "@TEKRARLAMA=name" to a line that is exactly "//",
// and lines outside a group are ignored. Groups from an earlier call are dropped.
void TanimOkuyucu::tekrarGruplariniOku(const QStringList& liste)
{
    tekrarlar_.clear();
    QString grup;
    bool icinde = false;
    for (const QString& satir : liste) {
        if (!icinde && parcaAl(satir, 1, QLatin1Char('=')) == QLatin1String("@TEKRARLAMA")) {
            grup = satir.mid(satir.indexOf(QLatin1Char('=')) + 1);
            // A group name that occurs again starts afresh, so its last definition counts.
            tekrarlar_[grup].clear();
            icinde = true;
        } else if (icinde && satir == QLatin1String("//")) {
            icinde = false;
        } else if (icinde) {
            tekrarlar_[grup] << satir;
        }
    }
}

// Fills the line stream from position bas up to and including "Bitir Rapor"; what follows that
// line is ignored. With bloklu set, block definitions are taken out of the stream and kept by
// name, so a call may stand before the definition it uses.
void TanimOkuyucu::satirAl(const QStringList& kaynak, int bas, bool bloklu)
{
    satirlar_.clear();
    bloklar_.clear();
    for (int j = bas; j < kaynak.size(); ++j) {
        const QString& satir = kaynak[j];
        if (satir == kBitirRapor) {
            satirlar_ << satir;
            return;
        }
        if (dusenSatir(satir))
            continue;
        if (bloklu && parcaAl(satir, 1, QLatin1Char('=')) == QLatin1String("Basla BLOK")) {
            // "Basla BLOK=AD|X|Y" gives the name AD and the parameters X and Y.
            const QStringList ad = satir.mid(satir.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char('|'));
            Blok blok;
            blok.parametreler = ad.mid(1);
            // The body is taken as it stands, with its blank and comment lines. The loop stops on
            // "Bitir BLOK" and the outer ++j then steps over it. Without that end line the body
            // takes the rest of the source.
            while (++j < kaynak.size() && kaynak[j] != QLatin1String("Bitir BLOK"))
                blok.govde << kaynak[j];
            bloklar_.insert(ad.value(0), blok);
            continue;
        }
        satirlar_ << satir;
    }
}

bool TanimOkuyucu::dosyaSatirlariniAl(const QStringList& satirlar, QString* hata)
{
    try {
        satirAl(satirlar, 1, true);
        // Repeat groups are opened before blocks, so a "##" call inside a group is still found. A
        // super report does not open them; its tasarim_ callback, if set, gets the lines while the
        // block calls are still unopened.
        if (!super_)
            tekrarlariAc();
        else if (tasarim_)
            tasarim_(satirlar_);
        bloklariAc();
        return true;
    } catch (const TanimHatasi& h) {
        *hata = h.mesaj;
        return false;
    }
}

bool TanimOkuyucu::bellekSatirlariniAl(const QStringList& satirlar, QString* hata)
{
    // Lines from memory are read from position 0, and neither "$$" nor "##" lines are opened. No
    // step here can throw a TanimHatasi, so the result is always true.
    satirAl(satirlar, 0, false);
    return true;
}

void TanimOkuyucu::tekrarlariAc()
{
    QStringList sonuc;
    for (const QString& satir : std::as_const(satirlar_)) {
        // A "$$name" line is replaced by the lines of its group; an unknown name stays as written.
        // There is a single pass, so a "$$" line brought in by a group is not opened again and
        // groups cannot loop.
        const auto grup = satir.startsWith(QLatin1String("$$")) ? tekrarlar_.constFind(satir.mid(2)) : tekrarlar_.constEnd();
        if (grup != tekrarlar_.constEnd())
            sonuc << *grup;
        else
            sonuc << satir;
    }
    satirlar_ = sonuc;
}

// Returns the body of the called block with its parameters replaced. A call to an unknown block
// gives no lines and so disappears from the stream.
QStringList TanimOkuyucu::blokCagir(const QString& satir) const
{
    const QStringList parcalar = satir.mid(2).split(QLatin1Char('|'));
    const auto blok = bloklar_.constFind(parcalar.value(0));
    if (blok == bloklar_.constEnd())
        return {};
    // Arguments end at the first empty one: "##AD|10||30" passes only 10, and the remaining
    // parameters keep their names in the body.
    const QStringList gercekler = bosaKadar(parcalar.mid(1));
    QStringList govde = blok->govde;
    for (QString& g : govde) {
        // Replacement is plain text, inside longer words too, and goes parameter by parameter over
        // the result so far. With parameters X and Y and arguments Y1 and 7, an X in the body
        // becomes Y1 and then 71.
        for (int k = 0; k < blok->parametreler.size() && k < gercekler.size(); ++k) {
            // QString::replace with an empty search text would insert the argument around every
            // character.
            if (!blok->parametreler[k].isEmpty())
                g.replace(blok->parametreler[k], gercekler[k]);
        }
    }
    return govde;
}

// Opens block calls round by round. A body may itself contain "##" lines, which the next round
// opens, until none is left. Only a "##" at the very start of a line is a call.
void TanimOkuyucu::bloklariAc()
{
    for (int tur = 0;; ++tur) {
        const auto cagri = std::find_if(satirlar_.cbegin(), satirlar_.cend(),
                                        [](const QString& s) { return s.startsWith(QLatin1String("##")); });
        if (cagri == satirlar_.cend())
            return;
        // The test comes after the search, so kEnCokAcilim full rounds are allowed and the error
        // arises only if a call still remains. A block that calls itself, directly or through
        // another, would otherwise never end. Very deep nesting meets the same limit.
        if (tur == kEnCokAcilim) {
            throw TanimHatasi{QStringLiteral("Rapor tanımındaki blok açılamıyor (kendini çağırıyor): %1")
                                  .arg(parcaAl(cagri->mid(2), 1, QLatin1Char('|')))};
        }
        QStringList sonuc;
        for (const QString& satir : std::as_const(satirlar_)) {
            if (satir.startsWith(QLatin1String("##")))
                sonuc << blokCagir(satir);
            else
                sonuc << satir;
        }
        satirlar_ = sonuc;
    }
}

// Walks the prepared stream with i_ as the shared position: header keys first, then sections until
// "Bitir Rapor" or the end. The position and the skipped lines are reset, but *tanim is not, and
// some sections append to its lists, so it should be passed in fresh. After an error it holds what
// was read up to that point.
bool TanimOkuyucu::oku(RaporTanimi* tanim, QString* hata)
{
    RaporTanimi& t = *tanim;
    atlananlar_.clear();
    i_ = 0;
    try {
        basliklariOku(t);
        while (!sonda() && su() != kBitirRapor) {
            // bolumOku leaves the position alone when it returns false, so the unknown line has to
            // be stepped over here or the loop would stand still.
            if (!bolumOku(t)) {
                qInfo().noquote() << "VELT_RPR: rapor tanımında tanınmayan satır atlandı:" << su();
                atlananlar_ << su();
                ++i_;
            }
        }
        return true;
    } catch (const TanimHatasi& h) {
        *hata = h.mesaj;
        return false;
    }
}

// The header ends at the first line whose key part (the text before its "=", the whole line when
// it has none) holds "Basla": a value such as "RAPORISIM=Baslangic Bakiyeleri" stays a header key.
void TanimOkuyucu::basliklariOku(RaporTanimi& t)
{
    for (; !sonda() && !parcaAl(su(), 1, QLatin1Char('=')).contains(QLatin1String("Basla")); ++i_) {
        const QString& satir = su();
        const QString anahtar = parcaAl(satir, 1, QLatin1Char('='));
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        // Everything after the first "=" is the value, further "=" signs included; a line without
        // "=" has an empty value.
        const QString deger = esit < 0 ? QString() : satir.mid(esit + 1);
        // Keys are compared exactly, and an unknown one is passed over without an entry in
        // atlananlar_. Yes/no keys are true only for "Evet", except BASLIKLARIEXCELEGONDER, which
        // is true for anything but "Hayır".
        if (anahtar == QLatin1String("RAPORISIM")) t.raporIsim = deger;
        else if (anahtar == QLatin1String("FORMBASLIK")) t.formBaslik = deger;
        else if (anahtar == QLatin1String("RAPORACIKLAMA")) t.raporAciklama = deger;
        else if (anahtar == QLatin1String("OZELACIKLAMA")) t.ozelAciklama = deger;
        else if (anahtar == QLatin1String("FORMBOYU")) {
            // The size is kept as text because it may be a word. The conversion below serves only
            // as a check: anything other than the two words must be a number, or reading ends with
            // an error.
            t.formBoyu = deger;
            if (deger != QLatin1String("TAMEKRAN") && deger != QLatin1String("OTOMATIK"))
                tamsayiOku(deger, satir);
        } else if (anahtar == QLatin1String("FORMENI")) t.formEni = tamsayiOku(deger, satir);
        else if (anahtar == QLatin1String("ALTTOPLAMLAR")) t.altToplamlar = deger;
        else if (anahtar == QLatin1String("ALTTOPLAMPANELGENISLIK")) tamsayiOku(deger, satir);
        else if (anahtar == QLatin1String("GRUPLUALTTOPLAMSECENEGI")) t.grupluAltToplamSecenegi = deger == QLatin1String("Evet");
        else if (anahtar == QLatin1String("GRUPLUALTTOPLAMVAR")) t.grupluAltToplamVar = deger == QLatin1String("Evet");
        else if (anahtar == QLatin1String("GRUPLUALTTOPLAMGRUPLANANALANLAR")) t.grupluAlanlarMetni = deger;
        else if (anahtar == QLatin1String("GRUPLUALTTOPLAMTOPLANANALANLAR")) t.toplananAlanlarMetni = deger;
        else if (anahtar == QLatin1String("CIKTI")) t.cikti = deger;
        else if (anahtar == QLatin1String("CIKTISATIRALTICIZGILERI")) t.ciktiSatirAltiCizgileri = deger == QLatin1String("Evet");
        else if (anahtar == QLatin1String("CIKTIDAVELTSIMGESIGOSTER")) t.ciktidaSimge = deger == QLatin1String("Evet");
        else if (anahtar == QLatin1String("BASLIKLARIEXCELEGONDER")) t.basliklariExceleGonder = deger != QStringLiteral("Hayır");
        else if (anahtar == QLatin1String("KAYDEDILEBILIR")) t.kaydedilebilir = deger == QLatin1String("Evet");
        else if (anahtar == QLatin1String("ARAMAPANEL")) t.aramaPanel = deger;
        else if (anahtar == QLatin1String("SATIRRENKLENDIRME")) t.satirRenklendirme = deger;
        else if (anahtar == QLatin1String("GRUPLAMA")) t.super.gruplama = deger == QLatin1String("Evet");
        else if (anahtar == QLatin1String("TARIHSAATGRUPLAMA")) t.super.tarihSaatGruplama = deger;
        else if (anahtar == QLatin1String("UZUNTARIHBICIMI")) t.super.uzunTarih = deger == QLatin1String("Evet");
    }
}

bool TanimOkuyucu::bolumOku(RaporTanimi& t)
{
    if (super_)
        return superBolumOku(t);
    bool okundu = false;
    // Each check looks at the line where the previous section ended, so sections that follow one
    // another in the order below are read in a single call. One that comes in another order is
    // picked up when oku calls again.
    auto bolum = [&](const char* ad, auto&& okuyucu) {
        if (!sonda() && su() == QLatin1String("Basla ") + QLatin1String(ad)) {
            okuyucu();
            okundu = true;
        }
    };
    auto ekle = [&](QStringList& hedef, const char* bitis) {
        for (const QString& s : bitireKadar(QLatin1String(bitis)))
            hedef << icerik(s);
    };
    bolum("ACIKLAMALAR", [&] { aciklamalarOku(t); });
    bolum("ALANTANIM", [&] { alanTanimOku(t); });
    bolum("ALTALANTANIM", [&] { altAlanTanimOku(t); });
    bolum("SQLKOD", [&] { sorguOku(t.anaSorgu); });
    bolum("ALTSQLKOD", [&] {
        sorguOku(t.altSorgu);
        t.altSorguVar = true;
        // altAlanTanimOku sets this flag to false, so the section read later decides whether the
        // columns are copied.
        t.kolonlariKopyala = true;
    });
    bolum("PARAMETRELER", [&] { parametrelerOku(t); });
    bolum("CIKTI", [&] { ciktiOku(t); });
    bolum("SECENEK", [&] { seceneklerOku(t); });
    bolum("ALTTOPLAMLAR", [&] { altToplamlarOku(t); });
    // The longer end text lets a help line hold the word "Bitir" without closing the section. The
    // same goes for the two sections below.
    bolum("YARDIM", [&] { ekle(t.yardim, "Bitir YARDIM"); });
    bolum("RENKLENDIRME", [&] { ekle(t.renklendirme, "Bitir RENKLENDIRME"); });
    bolum("GRAFIKLER", [&] { ekle(t.grafikler, "Bitir GRAFIKLER"); });
    bolum("SQLSECENEK", [&] {
        QStringList secenek;
        ekle(secenek, "Bitir");
        // Each SQLSECENEK section is added as a list of its own; sections are not merged.
        t.ekSecenekler << secenek;
    });
    bolum("OZELALANISIM", [&] { t.ozelAlanIsim = bitireKadar(QStringLiteral("Bitir")); });
    return okundu;
}

// The super report's sections in its loader's order; plain-only sections are stepped over line by line.
bool TanimOkuyucu::superBolumOku(RaporTanimi& t)
{
    bool okundu = false;
    auto bolum = [&](const char* ad, auto&& okuyucu) {
        // Unlike in bolumOku, the okundu test allows one section per call, so after each section
        // the comparison starts again from the top of the list.
        if (!okundu && !sonda() && su() == QLatin1String("Basla ") + QLatin1String(ad)) {
            okuyucu();
            okundu = true;
        }
    };
    auto icerikler = [&](const char* bitis) {
        QStringList sonuc;
        for (const QString& s : bitireKadar(QLatin1String(bitis)))
            sonuc << icerik(s);
        return sonuc;
    };
    bolum("ACIKLAMALAR", [&] { aciklamalarOku(t); });
    bolum("ALANTANIM", [&] {
        t.alanTanimVar = true;
        // The lines are stored whole, with the part before "@", and a second section adds to the
        // first.
        t.super.kolonSatirlari += bitireKadar(QStringLiteral("Bitir"));
    });
    bolum("KIRILIMLAR", [&] { t.super.kirilimlar = icerikler("Bitir"); });
    bolum("SQLKOD", [&] { sorguOku(t.anaSorgu); });
    bolum("PARAMETREGRUPLARI", [&] { t.super.parametreGruplari = icerikler("Bitir"); });
    bolum("PARAMETRELER", [&] { parametrelerOku(t); });
    bolum("CIKTI", [&] { ciktiOku(t); });
    bolum("SECENEK", [&] { seceneklerOku(t); });
    bolum("YARDIM", [&] { t.yardim += icerikler("Bitir YARDIM"); });
    bolum("RENKLENDIRME", [&] { t.renklendirme += icerikler("Bitir RENKLENDIRME"); });
    bolum("SQLSECENEK", [&] { t.ekSecenekler << icerikler("Bitir"); });
    bolum("OZELALANISIM", [&] { t.ozelAlanIsim = bitireKadar(QStringLiteral("Bitir")); });
    // The opening line carries a name after "=", so the whole-line comparison in bolum cannot
    // match it.
    if (!okundu && !sonda() && parcaAl(su(), 1, QLatin1Char('=')) == QLatin1String("Basla SEMA")) {
        const qsizetype esit = su().indexOf(QLatin1Char('='));
        // The first entry of the list is the name, empty when there is no "=", and the lines of
        // the section follow it.
        QStringList sema{esit < 0 ? QString() : su().mid(esit + 1)};
        sema += bitireKadar(QStringLiteral("Bitir SEMA"));
        t.super.semalar << sema;
        okundu = true;
    }
    return okundu;
}

// An end line holds `bitis` before its first "@" (anywhere when it has none): the text of a "@"
// line is content, so a caption "Bitirilen" or an SQL value 'Bitirildi' does not end the section.
QStringList TanimOkuyucu::bitireKadar(const QString& bitis, bool tamSatir)
{
    QStringList sonuc;
    // Starts on the opening line, which is skipped, and leaves i_ just after the end line, so
    // callers can go straight on. If the end line is missing, the rest of the stream is taken as
    // content and no error is raised.
    for (++i_; !sonda(); ++i_) {
        // With the end text "Bitir", a line "Bitir SQLKOD" closes the section as well, since
        // containing the text is enough. With tamSatir the line must equal it.
        if (tamSatir ? su() == bitis : parcaAl(su(), 1, QLatin1Char('@')).contains(bitis)) {
            ++i_;
            break;
        }
        sonuc << su();
    }
    return sonuc;
}

void alanTanimUygula(const QString& satir, KolonTanimi& kolon)
{
    QString metin = icerik(satir);
    // Commas inside an [SQL] part would shift the fields after it, so they become "|" before the
    // split. "[SQL]a,b[/SQL],64,Ad" turns into "[SQL]a|b,64,Ad": the opening mark stays in field
    // 1, the closing mark is cut out, and the width is still field 2.
    const qsizetype sql = metin.indexOf(QLatin1String("[SQL]"));
    if (sql >= 0) {
        // Without a closing mark the SQL part runs to the end of the line, so all later commas are
        // replaced too. If it began in field 1, no width is left and the conversion below throws.
        qsizetype son = metin.indexOf(QLatin1String("[/SQL]"), sql);
        if (son < 0)
            son = metin.size();
        QString ic = metin.mid(sql, son - sql);
        ic.replace(QLatin1Char(','), QLatin1Char('|'));
        metin = metin.left(sql) + ic + metin.mid(son + (son < metin.size() ? 6 : 0));
    }
    kolon.hamSatir = satir;
    // The format is a comma-separated field and cannot hold a comma itself, hence the codes: "$2"
    // in field 6 becomes ",0.00".
    kolon.bicim = bicimKodu(parcaAl(metin, 6, QLatin1Char(',')));
    kolon.alan = parcaAl(metin, 1, QLatin1Char(','));
    // The width is the one mandatory field; the others may be missing and then read as empty.
    kolon.genislik = tamsayiOku(parcaAl(metin, 2, QLatin1Char(',')), satir);
    kolon.baslik = parcaAl(metin, 3, QLatin1Char(','));
    // A word other than these two, or none, leaves kalin as it was; alanTanimOku does not reset it
    // either.
    const QString font = parcaAl(metin, 4, QLatin1Char(','));
    if (font == QLatin1String("Kalin"))
        kolon.kalin = true;
    else if (font == QLatin1String("Normal"))
        kolon.kalin = false;
    kolon.renk = renkCoz(parcaAl(metin, 5, QLatin1Char(',')));
    kolon.gorunurluk = parcaAl(metin, 7, QLatin1Char(','));
}

void TanimOkuyucu::alanTanimOku(RaporTanimi& t)
{
    t.alanTanimVar = true;
    // A second section replaces the first, so columns without a line of their own must not keep an
    // old field. Width, caption, colour and weight are not reset here.
    for (KolonTanimi& k : t.kolonlar) {
        k.gorunur = false;
        k.alan.clear();
        k.bicim.clear();
        k.hamSatir.clear();
        k.gorunurluk.clear();
    }
    const QStringList satirlar = bitireKadar(QStringLiteral("Bitir"));
    // Checked before the loop, since lines are matched to kolonlar by position. The message quotes
    // the first line beyond the limit.
    if (satirlar.size() > kKolonSayisi)
        throw TanimHatasi{QStringLiteral("Rapor tanımında 20'den fazla alan tanımı var: %1").arg(satirlar.value(kKolonSayisi))};
    for (int n = 0; n < satirlar.size(); ++n)
        alanTanimUygula(satirlar[n], t.kolonlar[n]);
}

void TanimOkuyucu::altAlanTanimOku(RaporTanimi& t)
{
    t.kolonlariKopyala = false;
    t.altAlanTanimVar = true;
    // All sub-columns go back to hidden with width 64; only those with a line below become
    // visible.
    for (AltKolonTanimi& k : t.altKolonlar)
        k = AltKolonTanimi{QString(), 64, QString(), false};
    const QStringList satirlar = bitireKadar(QStringLiteral("Bitir"));
    if (satirlar.size() > kKolonSayisi)
        throw TanimHatasi{QStringLiteral("Rapor tanımında 20'den fazla alt alan tanımı var: %1").arg(satirlar.value(kKolonSayisi))};
    for (int n = 0; n < satirlar.size(); ++n) {
        const QString metin = icerik(satirlar[n]);
        AltKolonTanimi& k = t.altKolonlar[n];
        k.alan = parcaAl(metin, 1, QLatin1Char(','));
        k.genislik = tamsayiOku(parcaAl(metin, 2, QLatin1Char(',')), satirlar[n]);
        k.bicim = bicimKodu(parcaAl(metin, 3, QLatin1Char(',')));
        k.gorunur = true;
    }
}

void TanimOkuyucu::sorguOku(SorguSatirlari& s)
{
    // Cleared first, so a repeated section replaces the query instead of extending it.
    s.temizle();
    for (const QString& satir : bitireKadar(QStringLiteral("Bitir")))
        s.ekle(satir);
}

// Reads parameter lines, some followed by inner lines. bitireKadar does not fit because the inner
// lines must be attached to their own parameter. The for header has no step: the body moves i_
// past what it has used.
void TanimOkuyucu::parametrelerOku(RaporTanimi& t)
{
    t.parametrelerVar = true;
    t.parametreler.clear();
    for (++i_; !sonda() && !su().contains(QLatin1String("Bitir PARAMETRELER"));) {
        ParametreTanimi p;
        p.satir = icerik(su());
        ++i_;
        p.icli = icliTur(tanimAlani(p.satir, 3), super_);
        if (p.icli) {
            for (;; ++i_) {
                // A missing ">>>//" is an error here, because the following parameters would
                // otherwise be taken as inner lines.
                if (sonda())
                    throw TanimHatasi{QStringLiteral("Rapor tanımında \">>>//\" satırı eksik: %1").arg(p.satir)};
                // Tested before the ">>>" prefix is cut, since the closing line contains that
                // prefix as well.
                if (su().contains(QLatin1String(">>>//")))
                    break;
                const qsizetype k = su().indexOf(QLatin1String(">>>"));
                // Whatever precedes the first ">>>" is dropped; a line without it is kept whole.
                p.icSatirlar << (k < 0 ? su() : su().mid(k + 3));
            }
            ++i_;
        }
        t.parametreler << p;
    }
    if (!sonda())
        ++i_;
}

void TanimOkuyucu::aciklamalarOku(RaporTanimi& t) { t.aciklamaSatirlari = bitireKadar(QStringLiteral("Bitir")); }

void TanimOkuyucu::ciktiOku(RaporTanimi& t)
{
    t.ciktiGenislikleri.fill(0);
    const QStringList satirlar = bitireKadar(QStringLiteral("Bitir"));
    // The n-th line belongs to the n-th column. Lines beyond kKolonSayisi are ignored, and columns
    // without a line keep the 0 set above.
    for (int n = 0; n < satirlar.size() && n < kKolonSayisi; ++n)
        t.ciktiGenislikleri[n] = tamsayiOku(icerik(satirlar[n]), satirlar[n]);
}

void TanimOkuyucu::altToplamlarOku(RaporTanimi& t)
{
    for (const QString& satir : bitireKadar(QStringLiteral("Bitir"))) {
        const QString metin = icerik(satir);
        // The first two characters are the column number, the third is a separator that is
        // skipped, and the rest is the expression: "05=ABC" puts "ABC" at index 4.
        const int no = tamsayiOku(metin.left(2), satir);
        // A number out of range is ignored, while a text that is not a number has already thrown.
        if (no >= 1 && no <= kKolonSayisi)
            t.altToplamIfadeleri[no - 1] = metin.mid(3);
    }
}

void TanimOkuyucu::seceneklerOku(RaporTanimi& t)
{
    for (;;) {
        // On the first pass this steps over the opening line, later over a line that belongs to no
        // option.
        ++i_;
        // secenekOku leaves i_ after the option's end line, so options that follow directly in
        // ascending order are read in the same pass; gaps in the numbering do not matter.
        for (int n = 0; n < 5; ++n) {
            if (!sonda() && su() == QStringLiteral("Basla SECENEK%1").arg(n + 1))
                secenekOku(t.secenekler[n]);
        }
        if (sonda())
            return;
        if (su().contains(QLatin1String("Bitir"))) {
            ++i_;
            return;
        }
    }
}

void TanimOkuyucu::secenekOku(Secenek& s)
{
    s.aktif = true;
    // Only the rule is cleared; the other values stay as they were unless the section names them.
    s.kural.clear();
    // No step in the for header, because the nested readers move i_ past their own end lines.
    for (++i_; !sonda();) {
        const QString satir = su();
        // Lines with "@" are handled first, so a value that contains "Bitir" does not close the
        // option.
        if (satir.contains(QLatin1Char('@'))) {
            const QString metin = icerik(satir);
            const QString anahtar = parcaAl(metin, 1, QLatin1Char('='));
            // Cut by the key's length, so further "=" signs stay in the value; a line without "="
            // gives an empty one.
            const QString deger = metin.mid(anahtar.size() + 1);
            if (anahtar == QLatin1String("REFERANS")) s.referans = deger;
            else if (anahtar == QLatin1String("ACIKLAMA")) s.aciklama = deger;
            else if (anahtar == QLatin1String("REFERANSTIP")) s.referansTip = deger;
            else if (anahtar == QLatin1String("DIKEY")) s.dikey = tamsayiOku(deger, satir);
            else if (anahtar == QLatin1String("KURAL")) s.kural = deger;
            ++i_;
        } else if (satir.trimmed() == QLatin1String("Basla SECENEK_ALANTANIM")) {
            s.alanTanimlari.clear();
            for (const QString& a : bitireKadar(QStringLiteral("Bitir")))
                s.alanTanimlari << icerik(a);
        } else if (satir.trimmed() == QLatin1String("Basla SECENEK_SQLKOD")) {
            sorguOku(s.sorgu);
        } else if (satir.contains(QLatin1String("Bitir"))) {
            ++i_;
            return;
        } else {
            // Other lines are passed over; without this step the loop would stay on the same line.
            ++i_;
        }
    }
}

} // namespace rpr
