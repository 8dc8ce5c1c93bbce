// KayitFormu: what the two save forms of the report windows hold alike: the file and report
// names, the footer and help texts, and the check lists of the parameters to ask again, the
// header lines and the extra options, filled from the definition and read back into a choice.
#pragma once

#include "rapor_gorunumu.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace rpr {

struct RaporTanimi;

class KayitFormu : public QDialog {
    Q_OBJECT
public:
    QLineEdit* e1 = nullptr;        // "Dosya İsmi"
    QLineEdit* e2 = nullptr;        // "Rapor İsmi"
    QLineEdit* e3 = nullptr;        // "Alt Bilgi"
    QPlainTextEdit* m1 = nullptr;   // "Yardım Metni"
    QListWidget* c1 = nullptr;      // parameters to ask
    QListWidget* c2 = nullptr;      // header information lines
    QListWidget* c3 = nullptr;      // extra options (sub-operations)

    // The lines of the file as the form's choices stand.
    virtual QStringList satirlar() const = 0;

protected:
    // Makes the controls above, named as their members, in the report windows' look.
    KayitFormu(const char* ad, const QString& baslik, QWidget* sahip);
    // Empties the texts and fills the three lists, nothing checked.
    void ortakAlanlariDoldur(const QStringList& parametreler, const RaporTanimi& tanim);
    // Saves through the shared save steps with the lines of `satirlar`.
    void dosyayaKaydet();
    // Names, help and the first two lists into a choice; the third list is the caller's.
    template <class Secim>
    void ortakSecimiYaz(Secim& s) const
    {
        s.raporIsmi = raporIsmi();
        s.altBilgi = altBilgi();
        s.yardim = yardim();
        s.sorulanlar = isaretler(c1);
        s.aciklamalar = isaretler(c2);
    }

private:
    QString raporIsmi() const;
    QString altBilgi() const;
    QStringList yardim() const; // empty for an empty help text
};

} // namespace rpr
