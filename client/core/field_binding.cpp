// Widgets bound to record columns: filling, reading and the change report of each kind of widget.
#include "field_binding.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "grid/number_format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace core {

QVariant alanDegeri(const QVariant& v, AlanTuru tur)
{
    if (v.isNull() || !v.isValid())
        return tur == AlanTuru::Metin ? QVariant(QString()) : QVariant();
    switch (tur) {
    case AlanTuru::Metin: return db::Dataset::toText(v);
    case AlanTuru::Tamsayi: return db::Dataset::toInteger(v);
    case AlanTuru::Ondalik: return db::Dataset::toNumber(v);
    case AlanTuru::Mantik: return db::Dataset::toBoolean(v) ? 1 : 0;
    case AlanTuru::Tarih: {
        const QDateTime d = db::Dataset::toDateTime(v);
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

void FieldBindings::bagla(QWidget* widget, const QString& kolon, AlanTuru tur)
{
    baglar_.append({widget, {kolon, tur}});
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
    auto bildir = [this] {
        if (!dolduruluyor_ && degisti_)
            degisti_();
    };
    if (auto* e = qobject_cast<QLineEdit*>(w))
        QObject::connect(e, &QLineEdit::textEdited, e, bildir);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        QObject::connect(p, &QPlainTextEdit::textChanged, p, bildir);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QObject::connect(c, &QComboBox::currentIndexChanged, c, bildir);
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

double FieldBindings::tutarDegeri(const QString& metin)
{
    QString t = metin.trimmed();
    t.remove(u'.');
    t.replace(u',', u'.');
    return t.toDouble();
}

void FieldBindings::yaz(const BagliAlan& b, const QVariant& v)
{
    QWidget* w = b.widget;
    const AlanTuru tur = b.alan.tur;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (v.isNull())
            e->clear();
        else if (tur == AlanTuru::Ondalik)
            e->setText(tutarMetni(db::Dataset::toNumber(v)));
        else if (tur == AlanTuru::Tarih)
            e->setText(db::Dataset::toDateTime(v).date().toString(QStringLiteral("dd.MM.yyyy")));
        else if (tur == AlanTuru::TarihSaat)
            e->setText(db::Dataset::toDateTime(v).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        else
            e->setText(db::Dataset::toText(v));
        e->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(db::Dataset::toText(v));
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (tur == AlanTuru::Tamsayi || tur == AlanTuru::Mantik)
            c->setCurrentIndex(v.isNull() ? (c->count() ? 0 : -1) : int(db::Dataset::toInteger(v)));
        else if (c->isEditable())
            c->setEditText(db::Dataset::toText(v));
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
    dolduruluyor_ = true;
    for (const BagliAlan& b : baglar_)
        yaz(b, degerler.value(b.alan.kolon));
    dolduruluyor_ = false;
}

void FieldBindings::temizle() { doldur({}); }

QVariant FieldBindings::deger(const QWidget* widget) const
{
    for (const BagliAlan& b : baglar_) {
        if (b.widget != widget)
            continue;
        QWidget* w = b.widget;
        const AlanTuru tur = b.alan.tur;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QString t = e->text();
            switch (tur) {
            case AlanTuru::Ondalik: return tutarDegeri(t);
            case AlanTuru::Tamsayi: return t.trimmed().toLongLong();
            case AlanTuru::Mantik: return t.trimmed() == QLatin1String("1") ? 1 : 0;
            case AlanTuru::Tarih: {
                const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd.MM.yyyy"));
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
        if (auto* de = qobject_cast<QDateEdit*>(w))
            return QDateTime(de->date(), QTime(0, 0));
        if (auto* t = qobject_cast<QDateTimeEdit*>(w))
            return t->dateTime();
    }
    return {};
}

void FieldBindings::oku(QVariantMap& degerler) const
{
    for (const BagliAlan& b : baglar_)
        degerler.insert(b.alan.kolon, deger(b.widget));
}

} // namespace core
