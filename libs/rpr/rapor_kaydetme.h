// What the two save dialogs share: the checks of the file and report names, the save dialog
// "Rapor Kaydet" in the default save folder, the wait window around the write and its messages.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QLineEdit;
class QWidget;

namespace rpr {

inline constexpr const char* kRaporDosyasiTuru = "VELTTicari Rapor Dosyası|*.velt";

// A typed text of the form that goes into the file: `ad` names it in the message ("Alt bilgideki"),
// `kutu` gets the focus when it holds a character the file's code page lacks.
struct YazilanAlan {
    QString ad, metin;
    QWidget* kutu = nullptr;
};

// The save: names checked ("Rapor dosya ismi belirtmelisiniz", "Rapor ismi belirtmelisiniz"),
// the typed fields and then the built lines checked for a character the code page lacks (its
// message names the field and the character, the dialog stays and nothing is written: it would
// be stored as '?'), the file asked and the lines written; on success the dialog closes with 1 and
// "Rapor Dosyası Oluşturuldu" shows, on a failure "Rapor Oluşturma Hatası. ERR:" + the error and
// the dialog stays. False unless written.
bool raporuKaydet(QDialog* pencere, QLineEdit* dosyaIsmi, QLineEdit* raporIsmi, const QList<YazilanAlan>& alanlar,
                  const std::function<QStringList()>& satirlar);

} // namespace rpr
