// Library-wide state of the common dialogs library: the owner window, the window settings and
// the result holders that the ver_... exports read back. Created on first use, lives until unload.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

namespace db { class Connection; }

namespace scm {

inline constexpr const char* kDosyaAdi = "VELT_SCM.dll";
inline constexpr const char* kSurum = "5.11";

struct Durum {
    QPointer<QWidget> uygulamaPenceresi;  // owner of every dialog (VELT_SCM_handle)
    db::Connection* baglanti = nullptr;   // caller's connection, kept for the SQL pickers
    int transparan = 0;                   // translucency level, 1..254 makes dialogs translucent
    bool taskbarGoster = false;           // false: dialogs stay on top
    bool transparanFormGoster = true;     // overlay switch: stored, changes nothing on screen
    bool kararmaEfekti = true;            // dimming-effect flag from the KARARMAEFEKTI setting

    QString metinSonuc;                   // last text entry
    double tarihAralikIlk = 0;            // last accepted date range
    double tarihAralikSon = 0;
    std::array<int, 11> nakitSayilar{};   // counts of the last accepted cash count

    // Returned texts, one holder per export so each stays valid until its own next call.
    QByteArray metinDonus, cokluDonus, siraliDonus, surumDonus;
};

Durum& durum();

// The owner for a new dialog: the caller's application window, or none (own top level).
QWidget* sahip();

} // namespace scm
