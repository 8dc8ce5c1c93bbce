// What the two save dialogs share: the checks of the file and report names, the save dialog
// "Rapor Kaydet" in the default save folder, the wait window around the write and its messages.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QLineEdit;

namespace rpr {

inline constexpr const char* kRaporDosyasiTuru = "VELTTicari Rapor Dosyası|*.velt";

// The save: names checked ("Rapor dosya ismi belirtmelisiniz", "Rapor ismi belirtmelisiniz"),
// the file asked, the lines built and written; on success the dialog closes with 1 and
// "Rapor Dosyası Oluşturuldu" shows, on a failure "Rapor Oluşturma Hatası. ERR:" + the error and
// the dialog stays. False unless written.
bool raporuKaydet(QDialog* pencere, QLineEdit* dosyaIsmi, QLineEdit* raporIsmi,
                  const std::function<QStringList()>& satirlar);

} // namespace rpr
