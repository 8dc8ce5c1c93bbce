// The shared controls of the save forms; each form lays them out and adds its own.
#include "kayit_formu.h"

#include "rapor_kaydetme.h"
#include "rapor_tanimi.h"
#include "tanim_yazici.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace rpr {
namespace {

// The list starts empty; ortakAlanlariDoldur puts the rows in later, once a definition is at hand.
QListWidget* liste(QWidget* ust, const char* ad)
{
    QListWidget* l = isaretListesi(ust, {}, {});
    l->setObjectName(QLatin1String(ad));
    return l;
}

QLineEdit* kutu(QWidget* ust, const char* ad)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(QLatin1String(ad));
    return e;
}

} // namespace

// The dialog is the Qt parent of each control made here, so they are destroyed with it.
KayitFormu::KayitFormu(const char* ad, const QString& baslik, QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QLatin1String(ad));
    setWindowTitle(baslik);
    raporGorunumu(this);
    e1 = kutu(this, "e1");
    e2 = kutu(this, "e2");
    e3 = kutu(this, "e3");
    m1 = new QPlainTextEdit(this);
    m1->setObjectName(QStringLiteral("m1"));
    c1 = liste(this, "c1");
    c2 = liste(this, "c2");
    c3 = liste(this, "c3");
}

void KayitFormu::ortakAlanlariDoldur(const QStringList& parametreler, const RaporTanimi& tanim)
{
    // Texts of an earlier fill must not carry over when the form is filled again.
    for (QLineEdit* e : {e1, e2, e3})
        e->clear();
    m1->clear();
    isaretListesiniDoldur(c1, parametreler, false);
    isaretListesiniDoldur(c2, aciklamaEtiketleri(tanim.aciklamaSatirlari), false);
    isaretListesiniDoldur(c3, ekSecenekEtiketleri(tanim.ekSecenekler), false);
}

void KayitFormu::dosyayaKaydet()
{
    // The texts are copied here, before the save steps run; the file name in e1 is not in this
    // list and goes in separately.
    const QList<YazilanAlan> alanlar{{QStringLiteral("Rapor ismindeki"), e2->text(), e2},
                                     {QStringLiteral("Alt bilgideki"), e3->text(), e3},
                                     {QStringLiteral("Yardım metnindeki"), m1->toPlainText(), m1}};
    // The lines come through a callback, so the derived form's satirlar builds them from the
    // choices as they stand when it is called.
    raporuKaydet(this, e1, e2, alanlar, [this] { return satirlar(); });
}

QString KayitFormu::raporIsmi() const { return e2->text(); }

QString KayitFormu::altBilgi() const { return e3->text(); }

QStringList KayitFormu::yardim() const
{
    // Splitting an empty text would give one empty line, hence the test; inner blank lines stay,
    // so "A\n\nB" gives three.
    return m1->toPlainText().isEmpty() ? QStringList() : m1->toPlainText().split(QLatin1Char('\n'));
}

} // namespace rpr
