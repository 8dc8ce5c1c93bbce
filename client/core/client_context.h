// Everything a window of the client reaches besides the libraries: the data modules, the login
// values and the opener table. The program makes one; a test makes its own.
#pragma once

#include "data.h"
#include "data2.h"
#include "login_values.h"
#include "opener_table.h"

#include <memory>

namespace core {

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
    LoginValues& login() const { return *login_; }

private:
    std::unique_ptr<LoginValues> login_;
    ClientContext* previous_ = nullptr;
};

} // namespace core
