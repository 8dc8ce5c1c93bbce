// Users' passwords as salted hashes (PBKDF2 with SHA-256), so that neither the settings files
// nor the lists of the service ever hold a user's password in the clear.
#pragma once

#include <QString>

namespace server {

// "PBKDF2-SHA256$<iterations>$<salt hex>$<hash hex>" of the password's Windows-1254 bytes.
QString hashPassword(const QString& password);

bool isPasswordHash(const QString& stored);

// True when the password matches the stored form. A stored text that is not a hash (a file
// written before hashing) is compared exactly, as the login always did.
bool passwordMatches(const QString& stored, const QString& password);

} // namespace server
