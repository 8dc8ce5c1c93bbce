// Loading and binding the plug-ins in the interface's order; every call into a plug-in is
// guarded so that a C++ failure inside it leaves the client running.
#include "eklenti_host.h"

#include "app/app_extension.h"

#include "text/ini_text.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>

#include <exception>

namespace core {
namespace {

// Runs one call into a plug-in; a failure it lets through is logged and ignored.
template <typename F> void guarded(const Eklenti& e, const char* what, F&& call)
{
    // Both handlers return normally, so a throwing plug-in loses only the rest of this one call;
    // whatever the lambda had already stored stays stored.
    try {
        call();
    } catch (const std::exception& ex) {
        qWarning("VELTEntegre: eklenti %s, %s: %s", qPrintable(e.dosyaAdi), what, ex.what());
    } catch (...) {
        qWarning("VELTEntegre: eklenti %s, %s: hata", qPrintable(e.dosyaAdi), what);
    }
}

QString text(QLibrary& library, const char* exportName)
{
    // A missing export and an export that returns null both end as a null QString. fromUtf8 copies
    // the bytes, so the plug-in keeps its own buffer.
    auto f = reinterpret_cast<VELT_APPEXT_TextFunction>(library.resolve(exportName));
    const char* t = f ? f() : nullptr;
    return t ? QString::fromUtf8(t) : QString();
}

template <typename Setter, typename Value> void give(QLibrary& library, const Eklenti& e, const char* name, Value value)
{
    // Each setter export is optional: without it nothing is called or logged. The cast checks
    // nothing, so Setter has to match the export's real signature.
    if (auto setter = reinterpret_cast<Setter>(library.resolve(name)))
        guarded(e, name, [&] { setter(value); });
}

// `object` is the `this` that eklenti_bagla puts into each method record, so the host has to
// outlive every call a plug-in makes through one.
EklentiHost& host(void* object) { return *static_cast<EklentiHost*>(object); }

void formEkle(void* object, QWidget* form)
{
    // The function is looked up at call time, so after a reload an older record reaches the new
    // values; an empty one makes the call do nothing.
    if (const auto& f = host(object).gecerliDegerler().formEkle)
        f(form);
}
void formKaldir(void* object, QWidget* form)
{
    if (const auto& f = host(object).gecerliDegerler().formKaldir)
        f(form);
}
void formGetir(void* object)
{
    if (const auto& f = host(object).gecerliDegerler().formGetir)
        f();
}
const char* modulYetki(void* object, const char* module, const char* key)
{
    static thread_local QByteArray answer; // valid until the next call, as the interface says
    const auto& f = host(object).gecerliDegerler().modulYetki;
    // Null names become empty texts, and without a rights callback the answer is "X". The text is
    // kept in `answer` because the plug-in receives a bare pointer into it.
    answer = (f ? f(QString::fromUtf8(module ? module : ""), QString::fromUtf8(key ? key : "")) : QStringLiteral("X"))
                 .toUtf8();
    return answer.constData();
}
void islemAc(void* object, int kind, const char* key, void (*refresh)(void*), void* refreshObject)
{
    const auto& f = host(object).gecerliDegerler().islemAc;
    if (!f)
        return;
    // Stays empty when the plug-in passes no refresh function, so islemAc has to test it before
    // calling. Otherwise it holds only the raw refreshObject pointer, which must still be alive
    // when it runs.
    std::function<void()> again;
    if (refresh)
        again = [refresh, refreshObject] { refresh(refreshObject); };
    f(kind, QString::fromUtf8(key ? key : ""), again);
}

} // namespace

QStringList eklenti_dosyalistesi(const QString& klasor, const QString& maske)
{
    QStringList paths;
    const QDir dir(klasor);
    // Hidden and system files count too, and the listing order becomes the plug-ins' index order.
    // A folder that does not exist gives an empty list.
    for (const QString& name : dir.entryList({maske}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        paths << dir.filePath(name);
    return paths;
}

QString eklenti_parolasi(const QString& iniDosyasi)
{
    const QSettings settings(iniDosyasi, QSettings::IniFormat);
    return text::iniText(settings, QStringLiteral("Eklentiler/Parola"), QStringLiteral("JXQ"));
}

EklentiHost::EklentiHost() = default;
// Defined here because the header only forward-declares QLibrary, which unique_ptr must see
// complete to delete. Destroying a QLibrary object does not unload its library; only unload()
// does.
EklentiHost::~EklentiHost() = default;

int EklentiHost::eklenti_yukle()
{
    // Only the list is rebuilt. moduller_ keeps growing over repeated loads, so its positions must
    // not be used as plug-in indexes.
    eklentiler_.clear();
    // Fetched once before the loop, so all plug-ins of one load get the same values; without a
    // provider they are null pointers and empty texts.
    degerler_ = degerler ? degerler() : EklentiDegerleri{};
    for (const QString& path : eklenti_dosyalistesi(klasor, QString::fromLatin1(appext::kFilePattern))) {
        auto library = std::make_unique<QLibrary>(path);
        if (!library->load()) {
            qWarning("VELTEntegre: eklenti atlandı: %s (%s)", qPrintable(path), qPrintable(library->errorString()));
            // A file that fails takes no index: of three files with a bad second one, the others
            // become 0 and 1.
            continue;
        }
        qInfo("VELTEntegre: eklenti yüklendi: %s", qPrintable(path));
        Eklenti e;
        e.modul = library.get();
        e.dosyaAdi = QFileInfo(path).completeBaseName() + QLatin1String(appext::kLogicalSuffix);
        eklentiler_ << e;
        // The move leaves `library` null but the QLibrary object at its address, so the pointer
        // stored in the entry stays valid and is the one passed on below.
        moduller_.push_back(std::move(library));
        eklenti_bagla(int(eklentiler_.size()) - 1, eklentiler_.last().modul);
    }
    return sayi();
}

bool EklentiHost::eklenti_bagla(int indeks, QLibrary* modul)
{
    if (!modul || indeks < 0 || indeks >= sayi())
        return false;
    Eklenti& e = eklentiler_[indeks];
    // One guard spans the four texts: if the second export throws, the later ones are not read and
    // those fields keep what they had.
    guarded(e, "bilgi", [&] {
        e.isim = text(*modul, appext::kNameExport);
        e.bilgi = text(*modul, appext::kInfoExport);
        e.hazirlayan = text(*modul, appext::kAuthorExport);
        e.surum = text(*modul, appext::kVersionExport);
    });
    // These arrays live until the function returns, and the setters get pointers into them; a
    // plug-in that needs a text later must copy it.
    const QByteArray firma = degerler_.firmaIsim.toUtf8(), kullanici = degerler_.kullanici.toUtf8(),
                     parola = degerler_.parola.toUtf8();
    give<VELT_APPEXT_HandleSetter>(*modul, e, appext::kSettingsHandleExport, degerler_.pencere);
    give<VELT_APPEXT_ConnSetter>(*modul, e, appext::kConnExport, degerler_.baglanti);
    give<VELT_APPEXT_TextSetter>(*modul, e, appext::kFirmNameExport, firma.constData());
    give<VELT_APPEXT_TextSetter>(*modul, e, appext::kUserExport, kullanici.constData());
    give<VELT_APPEXT_TextSetter>(*modul, e, appext::kPasswordExport, parola.constData());
    give<VELT_APPEXT_FormMethodSetter>(*modul, e, appext::kAddFormExport, VELT_APPEXT_FormMethod{&formEkle, this});
    give<VELT_APPEXT_FormMethodSetter>(*modul, e, appext::kRemoveFormExport, VELT_APPEXT_FormMethod{&formKaldir, this});
    give<VELT_APPEXT_ListMethodSetter>(*modul, e, appext::kListFormsExport, VELT_APPEXT_ListMethod{&formGetir, this});
    give<VELT_APPEXT_RightsMethodSetter>(*modul, e, appext::kRightsExport, VELT_APPEXT_RightsMethod{&modulYetki, this});
    give<VELT_APPEXT_RecordMethodSetter>(*modul, e, appext::kOpenRecordExport, VELT_APPEXT_RecordMethod{&islemAc, this});
    // Either entry may be null when the export is absent; eklenti_calistir and eklenti_tumunukapat
    // test for that before calling.
    e.calistir = reinterpret_cast<VELT_APPEXT_CalistirFunction>(modul->resolve(appext::kRunExport));
    e.kapat = reinterpret_cast<VELT_APPEXT_TumunuKapatFunction>(modul->resolve(appext::kCloseAllExport));
    return true;
}

int EklentiHost::eklenti_calistir(int indeks, int deger)
{
    if (indeks < 0 || indeks >= sayi() || !eklentiler_[indeks].calistir)
        return 0;
    const Eklenti& e = eklentiler_[indeks];
    // Stays 0 if the plug-in throws, so a 0 can mean a failed run, a missing entry, a bad index or
    // a plain result of 0.
    int result = 0;
    guarded(e, appext::kRunExport, [&] { result = e.calistir(deger); });
    return result;
}

void EklentiHost::eklenti_tumunukapat()
{
    if (kapatildi_)
        return;
    // Set before the loop, so a plug-in whose closing leads back here does not start a second
    // round.
    kapatildi_ = true;
    for (const Eklenti& e : eklentiler_)
        if (e.kapat)
            guarded(e, appext::kCloseAllExport, [&] { e.kapat(); });
}

} // namespace core
