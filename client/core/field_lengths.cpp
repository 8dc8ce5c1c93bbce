// Text fields against their columns' widths: typing stops at the width, and a longer text that
// reached a field otherwise is named with its field's label and limit before a save.
#include "field_binding.h"

#include "bind_scm.h"

#include "db/dataset.h"
#include "dbupdate/firm_schema.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace core {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QLineEdit* satirAlani(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
        return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

QString etiketMetni(const QLabel* l)
{
    QString t = l->text();
    t.remove(u'&');
    return t.trimmed().remove(QRegularExpression(s("[:\\s]+$")));
}

// The label left of grid cell `i`, if there is one.
const QLabel* soldakiEtiket(const QGridLayout* g, int i)
{
    int satir = 0, sutun = 0, boy = 0, en = 0;
    g->getItemPosition(i, &satir, &sutun, &boy, &en);
    QLayoutItem* sol = sutun > 0 ? g->itemAtPosition(satir, sutun - 1) : nullptr;
    return sol ? qobject_cast<const QLabel*>(sol->widget()) : nullptr;
}

// The caption a clerk reads beside the field: a label whose buddy it is, its form row's label,
// or the label just left of it in its grid; the column's name when it has none.
QString alanEtiketi(QWidget* w, const QString& kolon)
{
    QWidget* pencere = w->window();
    for (const QLabel* l : pencere->findChildren<QLabel*>())
        if (l->buddy() == w)
            return etiketMetni(l);
    for (const QFormLayout* f : pencere->findChildren<QFormLayout*>())
        if (const auto* l = qobject_cast<const QLabel*>(f->labelForField(w)))
            return etiketMetni(l);
    for (const QGridLayout* g : pencere->findChildren<QGridLayout*>())
        if (const int i = g->indexOf(w); i >= 0)
            if (const QLabel* l = soldakiEtiket(g, i))
                return etiketMetni(l);
    return kolon;
}

// A number field of a numeric(p,s) column takes no more whole digits than the column holds: a
// larger number is refused as typed, instead of failing the save on PostgreSQL and being stored
// on SQLite. The bound is the largest double below 10^(p-s), which the column still takes.
void basamakSiniri(QWidget* w, const QString& tablo, const QString& kolon)
{
    auto* e = qobject_cast<QLineEdit*>(w);
    if (!sayiAlaniMi(e) || sayiAlaniSinirli(e))
        return;
    static const QRegularExpression sayisal(QStringLiteral("^(numeric|decimal)\\(([0-9]+),([0-9]+)\\)$"));
    const QRegularExpressionMatch m = sayisal.match(dbupdate::currentFirmColumnType(tablo, kolon).toLower());
    if (!m.hasMatch() || m.captured(2).toInt() <= m.captured(3).toInt())
        return;
    const double enCok = std::nextafter(std::pow(10.0, m.captured(2).toInt() - m.captured(3).toInt()), 0.0);
    sayiAlaniSiniri(e, -enCok, enCok, kSayiCokBuyuk);
}

} // namespace

QString uzunlukMetni(const QString& etiket, int genislik, qsizetype uzunluk)
{
    return s("%1 en fazla %2 karakter olabilir; girilen metin %3 karakter. Lütfen kısaltın.")
        .arg(etiket)
        .arg(genislik)
        .arg(uzunluk);
}

QString metinUzunlukHatasi(const QString& tablo, const QString& kolon, const QString& etiket, const QString& metin)
{
    const int genislik = kolonGenisligi(tablo, kolon);
    if (genislik <= 0 || metin.size() <= genislik)
        return {};
    return uzunlukMetni(etiket, genislik, metin.size());
}

bool metinSigiyor(const QString& tablo, const QString& kolon, const QString& etiket, const QString& metin)
{
    const QString hata = metinUzunlukHatasi(tablo, kolon, etiket, metin);
    if (!hata.isEmpty())
        scm_mesaj_kritikdur(hata);
    return hata.isEmpty();
}

void FieldBindings::uzunluklariSinirla(const QString& tablo)
{
    for (BagliAlan& b : baglar_) {
        if (b.alan.tur == AlanTuru::Ondalik)
            basamakSiniri(b.widget, tablo, b.alan.kolon);
        if (b.alan.tur != AlanTuru::Metin)
            continue;
        b.genislik = kolonGenisligi(tablo, b.alan.kolon);
        metinAlaniSiniri(b.widget, b.genislik);
    }
}

void metinAlaniSiniri(QWidget* alan, int genislik)
{
    QLineEdit* e = satirAlani(alan);
    if (!e || genislik <= 0)
        return;
    // An item of the box's own list longer than the column is taken whole when chosen, so
    // the save names it (uzunlukHatasi) instead of the typing limit cutting it unseen.
    int sinir = genislik;
    if (const auto* c = qobject_cast<QComboBox*>(alan))
        for (int i = 0; i < c->count(); ++i)
            sinir = std::max(sinir, int(c->itemText(i).size()));
    if (e->maxLength() > sinir || e->maxLength() <= 0)
        e->setMaxLength(sinir);
}

QString FieldBindings::uzunlukHatasi(QWidget** alan) const
{
    for (const BagliAlan& b : baglar_) {
        const qsizetype uzunluk = b.genislik > 0 ? db::Dataset::toText(deger(b.widget)).size() : 0;
        if (uzunluk <= b.genislik)
            continue;
        if (alan)
            *alan = b.widget;
        return uzunlukMetni(alanEtiketi(b.widget, b.alan.kolon), b.genislik, uzunluk);
    }
    return {};
}

bool uzunluklarUygun(const FieldBindings& baglar)
{
    QWidget* alan = nullptr;
    const QString hata = baglar.uzunlukHatasi(&alan);
    if (hata.isEmpty())
        return true;
    scm_mesaj_kritikdur(hata);
    alan->setFocus();
    return false;
}

} // namespace core
