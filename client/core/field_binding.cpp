// Widgets bound to record columns: filling, reading and the change report of each kind of widget.
#include "field_binding.h"

#include "bind_dbu.h"
#include "bind_scm.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "dbupdate/firm_schema.h"
#include "grid/number_format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// The whole part of a number: digits, or groups of three after a first group of one to three
// that does not start with 0.
bool tamKisimGecerli(const QString& t, bool gruplu)
{
    // The plain pattern also accepts an empty part, which ",5" and "12," rely on. The grouped one
    // takes "1.234" and "12.345.678" but refuses "0.123" and "1234.567".
    static const QRegularExpression duz(QStringLiteral("^[0-9]*$"));
    static const QRegularExpression grup(QStringLiteral("^[1-9][0-9]{0,2}(\\.[0-9]{3})+$"));
    return (gruplu ? grup : duz).match(t).hasMatch();
}

// A whole part no thousands group can follow ("", "0"): its dot is a decimal point ("0.125").
bool ondalikNoktasi(const QString& tam)
{
    // all_of is true for an empty text, so ".125" reads as 0.125 just like "0.125".
    return std::all_of(tam.cbegin(), tam.cend(), [](QChar c) { return c == u'0'; });
}

// The number of a typed text as it is (sayiCoz).
std::optional<double> sayiOku(const QString& metin)
{
    QString t = metin.trimmed();
    // Spaces go before the sign is looked at, so "- 5" and "1 234,5" are both read. Only one sign
    // is removed; a second one fails the digit check.
    t.remove(u' ');
    bool eksi = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        eksi = t.startsWith(u'-');
        t.remove(0, 1);
    }
    QString tam = t, kesir;
    const qsizetype virgul = t.indexOf(u',');
    // A comma settles it: dots before it are groups and everything after it is the fraction.
    // "1.234,56" splits into "1.234" and "56", while a second comma ends up in the fraction and is
    // refused.
    if (virgul >= 0) {
        tam = t.left(virgul);
        kesir = t.mid(virgul + 1);
    } else if (const qsizetype nokta = t.indexOf(u'.'); t.count(u'.') == 1 &&
                                                      (t.size() - nokta - 1 != 3 || ondalikNoktasi(t.left(nokta)))) {
        // "1.234" does not come here: exactly three digits after a non-zero part mean a group, so
        // it is read as 1234, whereas "1.2345" is read as a fraction. Two or more dots are always
        // groups.
        tam = t.left(nokta); // "12.5": a decimal point, as a number pad types it
        kesir = t.mid(nokta + 1);
    }
    if (!tamKisimGecerli(tam, tam.contains(u'.')) || !tamKisimGecerli(kesir, false))
        return std::nullopt;
    // An empty text, or a sign alone, counts as 0; a comma or dot alone is no number.
    if (tam.isEmpty() && kesir.isEmpty())
        return t.isEmpty() ? std::optional<double>(0.0) : std::nullopt;
    tam.remove(u'.');
    bool ok = false;
    const double v = (tam.isEmpty() ? QStringLiteral("0") : tam).append(u'.').append(kesir).append(u'0').toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return eksi ? -v : v;
}

// A field's settings live on the QLineEdit itself as dynamic properties, so any code holding the
// widget finds them. An unset property reads as an invalid QVariant: kOndalik being set marks a
// number field, kEnAz a bounded one.
constexpr const char* kSonGecerli = "veltSonGecerliSayi";
constexpr const char* kOndalik = "veltSayiOndalik";
constexpr const char* kEnAzOndalik = "veltSayiEnAzOndalik";
constexpr const char* kEnAz = "veltSayiEnAz";
constexpr const char* kEnCok = "veltSayiEnCok";
constexpr const char* kSinirNedeni = "veltSayiSinirNedeni";
constexpr const char* kTamSayi = "veltTamSayi";

// A number with a fraction in a field of whole numbers (tamSayiAlani).
bool kusuratli(const QLineEdit* e, const std::optional<double>& v)
{
    return v && e->property(kTamSayi).toBool() && *v != std::trunc(*v);
}

// Whether `v` lies in the bounds of field `e` (sayiAlaniSiniri); a field without bounds takes any.
bool sinirda(const QLineEdit* e, double v)
{
    // Testing the lower bound alone is enough because sayiAlaniSiniri sets both together. Both
    // ends are included.
    const QVariant enAz = e->property(kEnAz), enCok = e->property(kEnCok);
    return !enAz.isValid() || (v >= enAz.toDouble() && v <= enCok.toDouble());
}

// The field's number when the text is one; the clerk's typing (`yazilan`) must also lie in the
// field's bounds, a value the program wrote stands as written.
std::optional<double> alanSayisi(const QLineEdit* e, const QString& metin, bool yazilan)
{
    const std::optional<double> v = sayiCoz(metin);
    if (v && yazilan && !sinirda(e, *v))
        return std::nullopt;
    // Unlike the bounds, this applies to program-written values too.
    if (kusuratli(e, v))
        return std::nullopt;
    return v;
}

// Why the typed text of field `e` is refused.
QString redNedeni(const QLineEdit* e)
{
    // Only meaningful for a text that alanSayisi has refused: the bounds are the reason left once
    // the other two are ruled out. A text that is both fractional and out of bounds is reported as
    // fractional.
    const std::optional<double> v = sayiCoz(e->text());
    if (!v)
        return QString::fromUtf8(kGecersizSayi);
    if (kusuratli(e, v))
        return QString::fromUtf8(kTamSayiOlmali);
    return e->property(kSinirNedeni).toString();
}

// A number field reached by Enter, Tab or a window's walk has its text selected, so the digits a
// clerk types replace the shown value ("0,00") instead of being appended to it; a click places
// the caret as usual.
class SayiSecici : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(olay)->reason() != Qt::MouseFocusReason)
            if (auto* e = qobject_cast<QLineEdit*>(nesne); e && !e->isReadOnly())
                e->selectAll();
        // False lets the line edit go on to handle the event itself.
        return false;
    }
};

} // namespace

void alanEkleTekil(QList<KartAlani>& alanlar, const QString& kolon, AlanTuru tur)
{
    // Only the new name is put in upper case, so entries already in the list have to be upper case
    // to be found. A column that is present keeps its first type.
    const QString k = kolon.toUpper();
    for (const KartAlani& a : alanlar)
        if (a.kolon == k)
            return;
    alanlar.append({k, tur});
}

std::optional<double> sayiCoz(const QString& metin, int ondalik)
{
    const std::optional<double> v = sayiOku(metin);
    if (!v || ondalik < 0)
        return v;
    // yuvarla takes the number of decimals negated: two decimals are passed as -2. A negative
    // `ondalik` skips rounding altogether.
    return yuvarla(*v, -ondalik);
}

void sayiAlani(QLineEdit* e, int ondalik, int enAzOndalik)
{
    // Has to be read before the property is set below, as that property is what marks a number
    // field. A repeated call still updates the decimals and the last valid text.
    const bool yeni = !e->property(kOndalik).isValid();
    e->setProperty(kOndalik, ondalik);
    e->setProperty(kEnAzOndalik, enAzOndalik);
    e->setProperty(kSonGecerli, e->text());
    if (!yeni)
        return; // a number field already: one check and one selection
    // The line edit owns the filter, and it is also the connection's context, so both end with the
    // field.
    e->installEventFilter(new SayiSecici(e));
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] { sayiAlaniGirisiniAl(e); });
}

bool sayiAlaniGirisiniAl(QLineEdit* e)
{
    // isModified() is true only after typing, since setText clears it. This is how a value from
    // the program escapes the bounds check while the clerk's does not.
    if (alanSayisi(e, e->text(), e->isModified())) {
        e->setProperty(kSonGecerli, e->text());
        return true;
    }
    // Worked out first because redNedeni reads the field's text, which is replaced next.
    const QString neden = redNedeni(e);
    // The old text goes back first, so the message's own focus change finds a number.
    e->setText(e->property(kSonGecerli).toString());
    scm_mesaj_kritikdur(neden);
    return false;
}

bool sayiAlaniMi(const QLineEdit* e) { return e && e->property(kOndalik).isValid(); }

void tamSayiAlani(QLineEdit* e)
{
    sayiAlani(e, 0);
    // Without this mark a field of 0 decimals accepts "3,5" and rounds it when read; with it the
    // entry is refused.
    e->setProperty(kTamSayi, true);
}

void sayiAlaniSiniri(QLineEdit* e, double enAz, double enCok, const char* neden)
{
    // Both ends must be set together, since sinirda and sayiAlaniSinirli look only at the lower
    // one to see whether there are bounds.
    e->setProperty(kEnAz, enAz);
    e->setProperty(kEnCok, enCok);
    e->setProperty(kSinirNedeni, QString::fromUtf8(neden));
}

bool sayiAlaniSinirli(const QLineEdit* e) { return e && e->property(kEnAz).isValid(); }

void iskontoAlani(QLineEdit* e) { sayiAlaniSiniri(e, 0, 100, kIskontoSiniri); }

void kdvAlani(QLineEdit* e) { sayiAlaniSiniri(e, 0, 100, kKdvSiniri); }

// Judges a number before it is put into the field; the field's own text is neither read nor
// changed. On refusal the user has already been told when false comes back.
bool sayiAlaniAlir(const QLineEdit* e, double deger)
{
    if (kusuratli(e, deger)) {
        scm_mesaj_kritikdur(QString::fromUtf8(kTamSayiOlmali));
        return false;
    }
    if (sinirda(e, deger))
        return true;
    scm_mesaj_kritikdur(e->property(kSinirNedeni).toString());
    return false;
}

double sayiAlaniDegeri(const QLineEdit* e)
{
    // Reads without any message: a refused text falls back to the last valid one, so "abc" typed
    // over "12,50" yields 12.5. That fallback skips the bounds, as it may be a value the program
    // wrote.
    std::optional<double> v = alanSayisi(e, e->text(), e->isModified());
    if (!v)
        v = alanSayisi(e, e->property(kSonGecerli).toString(), false);
    const QVariant ondalik = e->property(kOndalik);
    // Rounded to the field's decimals, so a longer typed fraction is not returned in full. Without
    // any readable number the result is 0.
    return v && ondalik.isValid() ? yuvarla(*v, -ondalik.toInt()) : v.value_or(0.0);
}

void sayiAlaniYaz(QLineEdit* e, std::optional<double> deger)
{
    const QVariant v = e->property(kOndalik);
    const int ondalik = v.isValid() ? v.toInt() : 2;
    // Whole numbers (counts, days) show without grouping, as they are typed.
    const QVariant enAz = e->property(kEnAzOndalik);
    // No value gives an empty text, which sayiAlaniDegeri later reads as 0, so the difference
    // between null and 0 is lost on reading back. -1 is passed when no minimum of decimals was
    // set.
    e->setText(deger ? grid::formatNumber(*deger, ondalik, ondalik > 0, enAz.isValid() ? enAz.toInt() : -1) : QString());
    // Makes the written value the one a refused entry returns to.
    e->setProperty(kSonGecerli, e->text());
}

int kolonGenisligi(const QString& tablo, const QString& kolon) { return dbupdate::currentFirmColumnWidth(tablo, kolon); }

int kolonOndaligi(const QString& tablo, const QString& kolon)
{
    const QString tur = dbupdate::currentFirmColumnType(tablo, kolon).toLower();
    if (tur == QLatin1String("int") || tur == QLatin1String("bigint") || tur == QLatin1String("smallint"))
        return 0;
    // "numeric(18,4)" gives 4. Types without a scale in this exact form, such as "numeric(18)" or
    // a text type, give -1.
    static const QRegularExpression sayisal(QStringLiteral("^(numeric|decimal)\\([0-9]+,([0-9]+)\\)$"));
    const QRegularExpressionMatch m = sayisal.match(tur);
    return m.hasMatch() ? m.captured(2).toInt() : -1;
}

QVariant alanDegeri(const QVariant& v, AlanTuru tur)
{
    // Only text columns turn null into an empty value; the other types keep it as a null variant.
    if (v.isNull() || !v.isValid())
        return tur == AlanTuru::Metin ? QVariant(QString()) : QVariant();
    switch (tur) {
    case AlanTuru::Metin: return db::Dataset::toText(v);
    case AlanTuru::Tamsayi: return db::Dataset::toInteger(v);
    case AlanTuru::Ondalik: return db::Dataset::toNumber(v);
    case AlanTuru::Mantik: return db::Dataset::toBoolean(v) ? 1 : 0;
    case AlanTuru::Tarih: {
        const QDateTime d = db::Dataset::toDateTime(v);
        // The time is cut to midnight, the same form deger() returns for a date, so the two can be
        // compared.
        return d.isValid() ? QVariant(QDateTime(d.date(), QTime(0, 0))) : QVariant();
    }
    case AlanTuru::TarihSaat: {
        const QDateTime d = db::Dataset::toDateTime(v);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    }
    return v;
}

FieldBindings::FieldBindings(std::function<void()> degisti) : degisti_(std::move(degisti)) {}

void FieldBindings::bagla(QWidget* widget, const QString& kolon, AlanTuru tur, int ondalik)
{
    // Only the pointer is kept, so the widget has to live as long as the bindings are used. The
    // column name is stored as given and must match the keys of the value maps, including case.
    baglar_.append({widget, {kolon, tur, ondalik}});
    if (auto* e = qobject_cast<QLineEdit*>(widget); e && (tur == AlanTuru::Ondalik || tur == AlanTuru::Tamsayi))
        sayiAlani(e, tur == AlanTuru::Tamsayi ? 0 : ondalik);
    izle(widget);
}

QList<KartAlani> FieldBindings::alanlar() const
{
    QList<KartAlani> out;
    for (const BagliAlan& b : baglar_)
        out << b.alan;
    return out;
}

// Every user edit reports; the widget's own setters during doldur() are ignored.
void FieldBindings::izle(QWidget* w)
{
    // Captures `this`, so the bindings must not be destroyed while the widgets can still send
    // signals. The flag is tested at the moment of the signal, not when connecting.
    auto bildir = [this] {
        if (!dolduruluyor_ && degisti_)
            degisti_();
    };
    // textEdited fires for typing only, so setText on a line edit never reports. The signals used
    // for the other kinds also fire for program changes, which outside doldur() count as edits.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        QObject::connect(e, &QLineEdit::textEdited, e, bildir);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        QObject::connect(p, &QPlainTextEdit::textChanged, p, bildir);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QObject::connect(c, &QComboBox::currentIndexChanged, c, bildir);
        // In an editable box one choice can change both index and text, so the callback may run
        // twice for it.
        if (c->isEditable())
            QObject::connect(c, &QComboBox::editTextChanged, c, bildir);
    } else if (auto* k = qobject_cast<QCheckBox*>(w))
        QObject::connect(k, &QCheckBox::toggled, k, bildir);
    else if (auto* s = qobject_cast<QSpinBox*>(w))
        QObject::connect(s, &QSpinBox::valueChanged, s, bildir);
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
        QObject::connect(d, &QDoubleSpinBox::valueChanged, d, bildir);
    else if (auto* t = qobject_cast<QDateTimeEdit*>(w))
        QObject::connect(t, &QDateTimeEdit::dateTimeChanged, t, bildir);
}

QString FieldBindings::tutarMetni(double tutar) { return grid::formatNumber(tutar, 2, true); }

double FieldBindings::tutarDegeri(const QString& metin) { return sayiCoz(metin).value_or(0.0); }

const QString& tumunuAl(QLineEdit* e, const QString& metin)
{
    // A longer stored text would be cut by setText and then saved short; the limit is raised to
    // fit it instead. With a limit of 10, a text of 14 raises it to 14, and it is not lowered
    // again here.
    if (e && e->maxLength() < metin.size())
        e->setMaxLength(int(metin.size()));
    return metin;
}

void koduKirp(QLineEdit* e)
{
    // Written only when something changes, because setText clears the modified flag and moves the
    // caret.
    if (e && e->text() != e->text().trimmed())
        e->setText(e->text().trimmed());
}

void FieldBindings::yaz(const BagliAlan& b, const QVariant& v)
{
    // The casts below go from derived to base where classes are related: QDateEdit is a
    // QDateTimeEdit and has to be tried first. Both show the current date or time for a null, as
    // they cannot be empty.
    QWidget* w = b.widget;
    const AlanTuru tur = b.alan.tur;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (tur == AlanTuru::Ondalik || tur == AlanTuru::Tamsayi)
            sayiAlaniYaz(e, v.isNull() ? std::nullopt : std::optional<double>(db::Dataset::toNumber(v)));
        else if (v.isNull())
            e->clear();
        else if (tur == AlanTuru::Tarih)
            e->setText(db::Dataset::toDateTime(v).date().toString(QStringLiteral("dd.MM.yyyy")));
        else if (tur == AlanTuru::TarihSaat)
            e->setText(db::Dataset::toDateTime(v).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        else
            e->setText(tumunuAl(e, db::Dataset::toText(v)));
        // Shows the beginning of a text that is longer than the field.
        e->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(db::Dataset::toText(v));
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // For these types the column holds the position in the list, not its text; null selects
        // the first entry, or none in an empty list. Otherwise a fixed list looks the text up and
        // ends with no selection if it is absent.
        if (tur == AlanTuru::Tamsayi || tur == AlanTuru::Mantik)
            c->setCurrentIndex(v.isNull() ? (c->count() ? 0 : -1) : int(db::Dataset::toInteger(v)));
        else if (c->isEditable())
            c->setEditText(tumunuAl(c->lineEdit(), db::Dataset::toText(v)));
        else
            c->setCurrentIndex(c->findText(db::Dataset::toText(v)));
    } else if (auto* k = qobject_cast<QCheckBox*>(w))
        k->setChecked(db::Dataset::toBoolean(v));
    else if (auto* s = qobject_cast<QSpinBox*>(w))
        s->setValue(int(db::Dataset::toInteger(v)));
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
        d->setValue(db::Dataset::toNumber(v));
    else if (auto* de = qobject_cast<QDateEdit*>(w))
        de->setDate(v.isNull() ? QDate::currentDate() : db::Dataset::toDateTime(v).date());
    else if (auto* t = qobject_cast<QDateTimeEdit*>(w))
        t->setDateTime(v.isNull() ? QDateTime::currentDateTime() : db::Dataset::toDateTime(v));
}

void FieldBindings::doldur(const QVariantMap& degerler)
{
    // Silences the change report while the widgets are set. A column missing from the map arrives
    // as an invalid value and is written as null, so nothing of the previous record remains.
    dolduruluyor_ = true;
    for (const BagliAlan& b : baglar_)
        yaz(b, degerler.value(b.alan.kolon));
    dolduruluyor_ = false;
}

void FieldBindings::temizle() { doldur({}); }

QVariant FieldBindings::deger(const QWidget* widget) const
{
    // The first binding of the widget answers; a widget that was never bound gives an invalid
    // value.
    for (const BagliAlan& b : baglar_) {
        if (b.widget != widget)
            continue;
        QWidget* w = b.widget;
        const AlanTuru tur = b.alan.tur;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QString t = e->text();
            switch (tur) {
            case AlanTuru::Ondalik: return sayiAlaniDegeri(e);
            // sayiAlaniDegeri has already rounded to 0 decimals; llround only makes the integer
            // from the double.
            case AlanTuru::Tamsayi: return qint64(std::llround(sayiAlaniDegeri(e)));
            case AlanTuru::Mantik: return t.trimmed() == QLatin1String("1") ? 1 : 0;
            case AlanTuru::Tarih: {
                const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd.MM.yyyy"));
                // An incomplete or impossible date, such as "31.02.2024", gives null without a
                // message.
                return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
            }
            case AlanTuru::TarihSaat: {
                const QDateTime d = QDateTime::fromString(t.trimmed(), QStringLiteral("dd.MM.yyyy hh:mm:ss"));
                return d.isValid() ? QVariant(d) : QVariant();
            }
            case AlanTuru::Metin: return t;
            }
        }
        if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            return p->toPlainText();
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The counterpart of yaz: the position is stored, and -1 comes back when nothing is
            // selected.
            if (tur == AlanTuru::Tamsayi || tur == AlanTuru::Mantik)
                return c->currentIndex();
            return c->currentText();
        }
        if (auto* k = qobject_cast<QCheckBox*>(w))
            return k->isChecked() ? 1 : 0;
        if (auto* s = qobject_cast<QSpinBox*>(w))
            return s->value();
        if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
            return d->value();
        // Tested before QDateTimeEdit, whose branch would return a time of day along with the
        // date.
        if (auto* de = qobject_cast<QDateEdit*>(w))
            return QDateTime(de->date(), QTime(0, 0));
        if (auto* t = qobject_cast<QDateTimeEdit*>(w))
            return t->dateTime();
    }
    return {};
}

void FieldBindings::oku(QVariantMap& degerler) const
{
    // Only bound columns are overwritten; other entries of the map stay. If two widgets share a
    // column, the one bound last wins.
    for (const BagliAlan& b : baglar_)
        degerler.insert(b.alan.kolon, deger(b.widget));
}

} // namespace core
