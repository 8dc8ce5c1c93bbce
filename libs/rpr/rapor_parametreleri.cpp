// Parameter tests and SQL assembly of a plain report. Names match as plain substrings, as stored
// definitions rely on; values go into the SQL as the criteria dialog or the host wrote them, a
// multiple choice's each as its own literal.
#include "rapor_parametreleri.h"

#include "tarih_degeri.h"

#include "db/dialect.h"

#include <QLocale>

namespace rpr {
namespace {

// The quotes belong to the value. It counts as filled in the condition tests and becomes '' only
// when written into the SQL.
const QString kBos = QStringLiteral("'[BOS]'");

// The number between the first `ac` and the first `kapa` of the line (conversion error if none).
int isaretSayisi(const QString& satir, QChar ac, QChar kapa)
{
    // Only the first pair in the line counts: with [2] and later [5] the result is 2. A missing or
    // reversed pair passes an empty text to tamsayiOku.
    const qsizetype a = satir.indexOf(ac);
    const qsizetype k = satir.indexOf(kapa);
    const QString metin = a >= 0 && k > a ? satir.mid(a + 1, k - a - 1) : QString();
    return tamsayiOku(metin, satir);
}

} // namespace

// Cuts a list at its | signs and returns SQL literals. The list 12|'a''b|c'|abc gives 12, then the
// quoted forms of a'b|c and of abc: the | inside quotes does not split, and the doubled quote
// becomes one before db::quote gets the text.
QStringList cokluSecimDegerleri(const QString& liste)
{
    QStringList sonuc;
    qsizetype i = 0;
    while (i < liste.size()) {
        QString deger;
        bool tirnakli = liste.at(i) == u'\'';
        if (tirnakli) { // a quoted text: a doubled quote stands for one
            for (++i; i < liste.size(); ++i) {
                if (liste.at(i) != u'\'')
                    deger += liste.at(i);
                else if (i + 1 < liste.size() && liste.at(i + 1) == u'\'')
                    deger += liste.at(++i);
                else
                    break;
            }
        }
        // After a quoted text i stands on its closing quote, or at the end if there is none, so
        // this finds the separator behind the text and not one inside it.
        const qsizetype son = liste.indexOf(u'|', i);
        if (!tirnakli) {
            deger = liste.mid(i, son < 0 ? -1 : son - i);
            // An unquoted empty piece ends the list, so 5||7 gives only 5. A quoted empty text
            // does not come here and is kept as a value.
            if (deger.isEmpty())
                break;
        }
        i = son < 0 ? liste.size() : son + 1;
        bool sayi = false;
        const qint64 n = deger.trimmed().toLongLong(&sayi);
        // Only unquoted numbers go in bare, rewritten in plain form: 007 becomes 7, while '007'
        // stays a text with its zeros.
        sonuc << (!tirnakli && sayi ? QString::number(n) : db::quote(deger));
    }
    return sonuc;
}

// Pieces up to the first empty one: 3|4||9 gives 3 and 4. An empty text splits into one empty
// piece and so gives an empty list.
QStringList bosaKadar(const QString& metin, QChar ayirici)
{
    QStringList sonuc;
    for (const QString& p : metin.split(ayirici)) {
        if (p.isEmpty())
            break;
        sonuc << p;
    }
    return sonuc;
}

// Text that is not a whole number, or does not fit an int, counts as 0; 3.5 is such a text.
int tamsayiVeyaSifir(const QString& metin)
{
    bool tamam = false;
    const int n = metin.trimmed().toInt(&tamam);
    return tamam ? n : 0;
}

// Sayi takes decimals, first with a point and then in Turkish form, so 0,5 counts as a value. For
// the other types the text must be a whole number, and 0,5 reads as 0, meaning no value.
bool sayiDegeriVar(const QString& tur, const QString& deger)
{
    if (tur != QLatin1String("Sayi"))
        return tamsayiVeyaSifir(deger) != 0;
    bool tamam = false;
    double sayi = QLocale::c().toDouble(deger.trimmed(), &tamam);
    if (!tamam)
        sayi = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(deger.trimmed(), &tamam);
    return tamam && sayi != 0;
}

bool metinTuru(const QString& tur)
{
    return tur == QLatin1String("Metin") || tur == QLatin1String("SqlSecimMetin") || tur == QLatin1String("SqlSecimTarih");
}

int cokluSecimSirasi(const QString& satir) { return isaretSayisi(satir, QLatin1Char('['), QLatin1Char(']')); }

void blokBosalt(SorguSatirlari& s, int bas)
{
    int derinlik = 0;
    for (int j = bas + 1; j < s.sql.size() - 1; ++j) {
        s.sql[j].clear();
        const QString& ham = s.ham.value(j);
        derinlik += int(ham.contains(QLatin1String("->"))) + int(ham.contains(QLatin1String("-!")));
        if (ham.contains(QLatin1String("-/"))) {
            if (derinlik == 0)
                return;
            --derinlik;
        }
    }
}

// The same depth count as blokBosalt, without clearing: for an opener on 2, an inner one on 4 and
// closers on 5 and 7 it returns 7. It gives -1 when no closer stands before the last line.
int blokSonu(const QStringList& ham, int bas)
{
    int derinlik = 0;
    for (int j = bas + 1; j < ham.size() - 1; ++j) {
        derinlik += int(ham[j].contains(QLatin1String("->"))) + int(ham[j].contains(QLatin1String("-!")));
        if (ham[j].contains(QLatin1String("-/"))) {
            if (derinlik == 0)
                return j;
            --derinlik;
        }
    }
    return -1;
}

// Marker lines lose their whole text whether or not their block was kept, so SQL that has to
// survive must stand on lines of its own. Has to come after the block tests.
void blokSatirlariniBosalt(SorguSatirlari& s)
{
    for (int i = 0; i < s.ham.size() && i < s.sql.size(); ++i) {
        const QString& h = s.ham[i];
        if (h.contains(QLatin1String("->")) || h.contains(QLatin1String("-!")) || h.contains(QLatin1String("-/")))
            s.sql[i].clear();
    }
}

void RaporParametreleri::onAyarlariAl(const QStringList& onAyarlar) { onAyarlar_ = onAyarlar; }

// Reads each preset as name, value, display text and type, parted by commas, anew on every call.
QList<Parametre> RaporParametreleri::onAyarParametreleri() const
{
    QList<Parametre> sonuc;
    for (const QString& satir : onAyarlar_) {
        Parametre p;
        p.isim = parcaAl(satir, 1, QLatin1Char(','));
        QString kalan;
        // The cut starts behind the name and its comma; the value is taken off first, and the
        // remaining fields are then counted from the display text.
        degerAyir(satir.mid(p.isim.size() + 1), &p.deger, &kalan);
        p.gosterim = parcaAl(kalan, 1, QLatin1Char(','));
        p.tur = parcaAl(kalan, 2, QLatin1Char(','));
        // A preset without a type is only a text replacement: isaretTutar gives it no say in
        // conditions and blocks.
        p.testli = !p.tur.isEmpty();
        sonuc << p;
    }
    return sonuc;
}

QList<Parametre> RaporParametreleri::tanimParametreleri() const
{
    QList<Parametre> sonuc;
    for (int i = 0; i < tanimlar_.size(); ++i) {
        Parametre p;
        p.isim = tanimAlani(tanimlar_[i], 1);
        p.tur = tanimAlani(tanimlar_[i], 3);
        // degerler_ runs parallel to tanimlar_; an index it lacks gives an empty value and display
        // text.
        degerAyir(degerler_.value(i), &p.deger, &p.gosterim);
        sonuc << p;
    }
    return sonuc;
}

QList<Parametre> RaporParametreleri::hepsi() const { return onAyarParametreleri() + tanimParametreleri(); }

// Rebuilds the definitions, their starting values and the inner texts from nothing. The presets
// must have been taken by onAyarlariAl before, since a definition with a preset's name is left out
// here and the preset stands in for it.
void RaporParametreleri::tanimlariOku(const QList<ParametreTanimi>& parametreler)
{
    tanimlar_.clear();
    degerler_.clear();
    icMetinler_.clear();
    const QList<Parametre> onAyarlar = onAyarParametreleri();
    auto onAyarMi = [&](const QString& isim) {
        return std::any_of(onAyarlar.cbegin(), onAyarlar.cend(), [&](const Parametre& p) { return p.isim == isim; });
    };
    for (const ParametreTanimi& t : parametreler) {
        const QString isim = tanimAlani(t.satir, 1);
        if (!onAyarMi(isim)) {
            tanimlar_ << t.satir;
            // The starting value is stored as value, comma, display text, the form
            // tanimParametreleri splits again.
            degerler_ << tanimAlani(t.satir, 4) + QLatin1Char(',') + tanimMetni(t.satir, 5);
        }
        // Inner lines are kept even for a parameter that a preset replaced; the Basla and Bitir
        // lines mark where each parameter's part starts and ends.
        if (t.icli)
            icMetinler_ << QStringLiteral("Basla ") + isim << t.icSatirlar << QStringLiteral("Bitir ") + isim;
    }
    for (const Parametre& p : onAyarlar) {
        // An empty name would match at every position and spread the value through the whole text.
        if (p.isim.isEmpty())
            continue;
        for (QString& satir : icMetinler_)
            satir.replace(p.isim, p.deger);
    }
}

// Writes the presets into kopya and carries each line over to sql at the same index. That
// overwrites sql, so it has to run before sqlHazirla: afterwards it would bring cleared lines
// back.
void RaporParametreleri::onAyarlariSqleYaz(SorguSatirlari& sorgu) const
{
    for (const Parametre& p : onAyarParametreleri()) {
        if (p.isim.isEmpty())
            continue;
        for (int i = 0; i < sorgu.kopya.size(); ++i) {
            sorgu.kopya[i] = degerYerlestir(sorgu.kopya[i], p.isim, p.deger);
            if (i < sorgu.sql.size())
                sorgu.sql[i] = sorgu.kopya[i];
        }
    }
}

// Answers whether a marker's condition holds for a parameter: true, false, or no answer when the
// type has no test for that marker. Callers compare with == false or == true, so no answer neither
// drops a line nor satisfies a condition.
std::optional<bool> RaporParametreleri::isaretTutar(const Parametre& p, const QString& satir, const QString& isaret) const
{
    // >> and -> ask for a value, !> and -! for its absence; a leading dash means a block marker.
    const bool olumlu = isaret == QLatin1String(">>") || isaret == QLatin1String("->");
    const bool blok = isaret.startsWith(QLatin1Char('-'));
    const QString& tur = p.tur;
    const QString& v = p.deger;
    if (!p.testli || tur == QLatin1String("Tarih") || tur == QLatin1String("Saat"))
        return std::nullopt;
    // Block markers have no say for Tamsayi, and -! has none for the two SQL number types, so such
    // blocks stay in.
    if (blok && (tur == QLatin1String("Tamsayi")
                 || (!olumlu && (tur == QLatin1String("SqlSecimTamsayi") || tur == QLatin1String("SqlCokluSecimTamsayi")))))
        return std::nullopt;
    // An empty text is the two-quote literal itself, so '[BOS]' passes as a filled value.
    if (metinTuru(tur))
        return olumlu == (v != QLatin1String("''"));
    // A value other than 1 or 0 fails both the positive and the negative marker.
    if (tur == QLatin1String("EvetHayir"))
        return v == (olumlu ? QLatin1String("1") : QLatin1String("0"));
    if (tur == QLatin1String("Sayi") || tur == QLatin1String("Tamsayi") || tur == QLatin1String("SqlSecimTamsayi"))
        return olumlu == sayiDegeriVar(tur, v);
    if (tur == QLatin1String("SqlCokluSecimTamsayi"))
        return olumlu == !bosaKadar(v, QLatin1Char('|')).isEmpty();
    if (tur == QLatin1String("CokluSecim")) {
        // The value holds one character per choice, counted from 1: for 101 and [2] the character
        // is 0, so >> fails and !> holds. Past the end the character is empty and both hold.
        const QString c = v.mid(isaretSayisi(satir, QLatin1Char('['), QLatin1Char(']')) - 1, 1);
        return olumlu ? c != QLatin1String("0") : c != QLatin1String("1");
    }
    if (tur == QLatin1String("TekliSecim")) {
        const int n = isaretSayisi(satir, QLatin1Char('['), QLatin1Char(']'));
        bool tamam = false;
        // The conversion flag keeps an unreadable value, which converts to 0, from matching [0].
        const bool esit = v.trimmed().toInt(&tamam) == n && tamam;
        return olumlu == esit;
    }
    if (tur == QLatin1String("SiraliSecim")) {
        // The value lists the chosen numbers in order, parted by slashes. For 5/3/8, {2} alone
        // asks whether at least two were chosen; [3]{2} asks whether the second one is 3, which
        // holds. Without a brace both kinds of marker hold.
        const qsizetype suslu = satir.indexOf(QLatin1Char('{'));
        if (suslu < 0)
            return true;
        const int k = isaretSayisi(satir, QLatin1Char('{'), QLatin1Char('}'));
        const QStringList secilenler = v.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const qsizetype koseli = satir.indexOf(QLatin1Char('['));
        if (koseli >= 0 && koseli < suslu) {
            const int r = isaretSayisi(satir, QLatin1Char('['), QLatin1Char(']'));
            // A rank outside the chosen ones gives 0: with 5/3/8, [3]{4} compares 0 with 3, so the
            // positive marker fails.
            const int kinci = k >= 1 && k <= secilenler.size() ? tamsayiVeyaSifir(secilenler[k - 1]) : 0;
            return olumlu == (kinci == r);
        }
        return olumlu == (secilenler.size() >= k);
    }
    return std::nullopt;
}

// One failing marker is enough to drop the line, whatever the line's other markers say.
bool RaporParametreleri::satirDislansinMi(const QString& satir, const Parametre& p) const
{
    if (p.isim.isEmpty())
        return false;
    for (const char* isaret : {">>", "!>"}) {
        const QString i = QLatin1String(isaret);
        if (satir.contains(i + p.isim) && isaretTutar(p, satir, i) == false)
            return true;
    }
    return false;
}

// The opposite weighing to satirDislansinMi: one marker that holds is enough, even beside one that
// fails. A text without a marker of a known parameter gives false.
bool RaporParametreleri::kosulSagla(const QString& kosul) const
{
    for (const Parametre& p : hepsi()) {
        if (p.isim.isEmpty())
            continue;
        for (const char* isaret : {">>", "!>"}) {
            const QString i = QLatin1String(isaret);
            if (kosul.contains(i + p.isim) && isaretTutar(p, kosul, i) == true)
                return true;
        }
    }
    return false;
}

// An empty text or 1 is true, Gosterme or 0 is false. With & alone every part has to hold;
// otherwise one part between | signs is enough. When both signs occur only | splits, and a part
// that still contains & is tested as one condition.
bool RaporParametreleri::kosulIfadesiSagla(const QString& ifade) const
{
    if (ifade.isEmpty() || ifade == QLatin1String("1"))
        return true;
    if (ifade == QLatin1String("Gosterme") || ifade == QLatin1String("0"))
        return false;
    if (ifade.contains(QLatin1Char('&')) && !ifade.contains(QLatin1Char('|'))) {
        const QStringList parcalar = ifade.split(QLatin1Char('&'));
        return std::all_of(parcalar.cbegin(), parcalar.cend(), [&](const QString& k) { return kosulSagla(k); });
    }
    const QStringList parcalar = ifade.split(QLatin1Char('|'));
    return std::any_of(parcalar.cbegin(), parcalar.cend(), [&](const QString& k) { return kosulSagla(k); });
}

// The tests read the untouched ham lines, so the outcome for one parameter does not depend on what
// another has cleared. The marker lines go last, after every block has been judged.
void RaporParametreleri::bloklar(SorguSatirlari& s, const QList<Parametre>& parametreler) const
{
    for (const Parametre& p : parametreler) {
        if (p.isim.isEmpty())
            continue;
        for (int i = 0; i < s.ham.size() && i < s.sql.size(); ++i) {
            for (const char* isaret : {"->", "-!"}) {
                const QString m = QLatin1String(isaret);
                if (s.ham[i].contains(m + p.isim) && isaretTutar(p, s.ham[i], m) == false)
                    blokBosalt(s, i);
            }
        }
    }
    blokSatirlariniBosalt(s);
}

// Conditions are read from ham and values written to sql at the same index. The parameters run in
// list order, and each one searches the text as the earlier ones left it. A dropped line is empty,
// so no name is found in it.
void RaporParametreleri::kosullarVeDegerler(SorguSatirlari& s, const QList<Parametre>& parametreler) const
{
    for (const Parametre& p : parametreler) {
        if (p.isim.isEmpty())
            continue;
        for (int i = 0; i < s.sql.size(); ++i) {
            if (satirDislansinMi(s.ham.value(i), p))
                s.sql[i].clear();
            if (!s.sql[i].contains(p.isim))
                continue;
            if (p.tur == QLatin1String("SqlCokluSecimTamsayi")) {
                // A multiple choice repeats the whole line once per value: with the value 3|5, the
                // line "or ID=P" becomes "or ID=3 or ID=5 " for a parameter named P. An empty
                // choice leaves the line empty.
                QString kopyalar;
                for (const QString& parca : cokluSecimDegerleri(p.deger))
                    kopyalar += QString(s.sql[i]).replace(p.isim, parca) + QLatin1Char(' ');
                s.sql[i] = kopyalar;
            } else {
                s.sql[i] = degerYerlestir(s.sql[i], p.isim, p.deger == kBos ? QStringLiteral("''") : p.deger);
            }
        }
    }
}

// Turns the stored queries into final SQL in place. Blocks go before values, so cleared lines are
// no longer filled. Presets and definitions both act on the main query; in the sub-query the
// presets fill values and test lines but do not decide blocks.
void RaporParametreleri::sqlHazirla(RaporTanimi& t) const
{
    const QList<Parametre> onAyarlar = onAyarParametreleri();
    const QList<Parametre> tanimlar = tanimParametreleri();
    bloklar(t.anaSorgu, onAyarlar + tanimlar);
    kosullarVeDegerler(t.anaSorgu, onAyarlar + tanimlar);
    if (t.altSorguVar) {
        bloklar(t.altSorgu, tanimlar);
        kosullarVeDegerler(t.altSorgu, onAyarlar + tanimlar);
    }
    for (Secenek& s : t.secenekler) {
        // Inactive options keep their text unfilled. Active ones get the definition parameters
        // only, and no block pass.
        if (s.aktif)
            kosullarVeDegerler(s.sorgu, tanimlar);
    }
}

// Builds the label and text pairs from lines of the form label$text, dropping the lines whose
// conditions fail. Names are replaced by the display text and not by the SQL value, so the reader
// sees the chosen name instead of its number.
QList<QPair<QString, QString>> RaporParametreleri::aciklamalar(const QStringList& hamSatirlar) const
{
    QList<QPair<QString, QString>> satirlar;
    const QList<Parametre> onAyarlar = onAyarParametreleri();
    const QList<Parametre> tanimlar = tanimParametreleri();
    for (const QString& ham : hamSatirlar) {
        const QString metin = icerik(ham);
        const QList<Parametre> hepsi = onAyarlar + tanimlar;
        if (std::any_of(hepsi.cbegin(), hepsi.cend(), [&](const Parametre& p) { return satirDislansinMi(ham, p); }))
            continue;
        QString gosterilen = parcaAl(metin, 2, QLatin1Char('$'));
        for (const Parametre& p : hepsi) {
            if (!p.isim.isEmpty())
                gosterilen.replace(p.isim, p.gosterim);
        }
        satirlar << qMakePair(parcaAl(metin, 1, QLatin1Char('$')), gosterilen);
    }
    return satirlar;
}

// A line takes effect only when one of its markers holds, so a line without a marker changes
// nothing. Lines are applied in order, and a later one overrides an earlier one on the same
// column.
void RaporParametreleri::ozelAlanIsimUygula(RaporTanimi& t) const
{
    for (const QString& satir : t.ozelAlanIsim) {
        if (!kosulSagla(satir))
            continue;
        const QString metin = icerik(satir);
        const int no = tamsayiOku(parcaAl(metin, 1, QLatin1Char(',')), satir);
        // Column numbers run from 0 to kKolonSayisi - 1; a line for another number is skipped
        // before the array is touched.
        if (no < 0 || no >= kKolonSayisi)
            continue;
        KolonTanimi& k = t.kolonlar[no];
        const QString alan = parcaAl(metin, 2, QLatin1Char(','));
        const QString genislik = parcaAl(metin, 3, QLatin1Char(','));
        const QString baslik = parcaAl(metin, 4, QLatin1Char(','));
        const QString font = parcaAl(metin, 5, QLatin1Char(','));
        const QString renk = parcaAl(metin, 6, QLatin1Char(','));
        // An empty field leaves the column's own setting. A width of 0 does too, as does a font
        // word other than Kalin or Normal.
        if (!alan.isEmpty())
            k.alan = alan;
        if (!genislik.isEmpty() && tamsayiOku(genislik, satir) != 0)
            k.genislik = tamsayiOku(genislik, satir);
        if (!baslik.isEmpty())
            k.baslik = baslik;
        if (font == QLatin1String("Kalin"))
            k.kalin = true;
        else if (font == QLatin1String("Normal"))
            k.kalin = false;
        if (!renk.isEmpty())
            k.renk = renkCoz(renk);
    }
}

void RaporParametreleri::kolonGorunurlukUygula(RaporTanimi& t) const
{
    for (KolonTanimi& k : t.kolonlar) {
        // The first column without a definition line ends the run; it and those behind it keep the
        // visibility they had.
        if (k.hamSatir.isEmpty())
            break;
        k.gorunur = kosulIfadesiSagla(k.gorunurluk);
    }
}

// Fills the parameters into a column title. A plain title gets display texts; one with [SQL] gets
// the values and is then handed to ilkDeger, whose answer becomes the title. The caller has to
// clear *hata beforehand, since it is only ever set here.
QString RaporParametreleri::kolonBasligi(const QString& baslik, const IlkDeger& ilkDeger, bool* hata) const
{
    QString sonuc = baslik;
    // Decided on the title as it came in, because the replacements below can change the text, tag
    // included.
    const bool sqlli = baslik.contains(QLatin1String("[SQL]"));
    for (const Parametre& p : onAyarParametreleri()) {
        if (!p.isim.isEmpty() && sonuc.contains(p.isim))
            sonuc = sqlli ? degerYerlestir(sonuc, p.isim, p.deger) : sonuc.replace(p.isim, p.gosterim);
    }
    for (const Parametre& p : tanimParametreleri()) {
        if (p.isim.isEmpty() || !sonuc.contains(p.isim))
            continue;
        // A ranked choice replaces the whole title and not just the name: with the value 5/3/8 and
        // {2} in the title, the result is 3. A rank beyond the chosen ones gives an empty title,
        // and the parameters that follow search this new text.
        if (p.tur == QLatin1String("SiraliSecim")) {
            const qsizetype a = sonuc.indexOf(QLatin1Char('{'));
            const qsizetype k = sonuc.indexOf(QLatin1Char('}'));
            bool tamam = false;
            const int n = a >= 0 && k > a ? sonuc.mid(a + 1, k - a - 1).toInt(&tamam) : 0;
            // Without a readable number between the braces the title stays as it is, and the
            // remaining parameters are still applied.
            if (!tamam) {
                *hata = true;
                continue;
            }
            sonuc = p.deger.split(QLatin1Char('/'), Qt::SkipEmptyParts).value(n - 1);
            continue;
        }
        sonuc = sqlli ? degerYerlestir(sonuc, p.isim, p.deger) : sonuc.replace(p.isim, p.gosterim);
    }
    if (sqlli) {
        sonuc.remove(QLatin1String("[SQL]"));
        // A | in the title stands for a comma, which parts the fields of a definition line. This
        // runs after the values are in, so a multiple choice 3|5 reaches the query as 3,5.
        sonuc.replace(QLatin1Char('|'), QLatin1Char(','));
        sonuc = ilkDeger(sonuc);
    }
    return sonuc;
}

} // namespace rpr
