// Everything a window of the client reaches besides the libraries: the data modules, the login
// values and the opener table. The program makes one; a test makes its own.
#pragma once

#include "data.h"
#include "data2.h"
#include "loginfrm.h"
#include "login_values.h"
#include "opener_table.h"

#include <functional>
#include <memory>

namespace core {

class FormListe;
class Formlar;

class ClientContext {
public:
    explicit ClientContext(std::unique_ptr<LoginValues> login);
    ~ClientContext();
    ClientContext(const ClientContext&) = delete;
    ClientContext& operator=(const ClientContext&) = delete;

    // The context of the process: the latest one made and still alive.
    static ClientContext* current();

    Tdata data;
    Tdata2 data2{data.FirmaConnection};
    OpenerTable openers;
    Tloginfrm loginfrm;                  // the local folders
    FormListe* formListe = nullptr;      // the main window's open-window bar, while it exists
    LoginValues& login() const { return *login_; }
    // The main window's error sound (Tmdiform::hataSesiCal); a test puts a counter in its place.
    std::function<void()> hataSesi;
    void hataSesiCal() const;

    // The long-lived dialogs: made by the program in its start-up order, or on first use.
    Formlar& formlar(const std::function<void(const QString&)>& adim = {});

private:
    std::unique_ptr<LoginValues> login_;
    std::unique_ptr<Formlar> formlar_;
    ClientContext* previous_ = nullptr;
};

} // namespace core
