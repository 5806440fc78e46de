/*
 * Sends the registration request and passes its answer on as a signal; after a success, start
 * emits `succeeded` without a request until finish is called.
 */
#include "screens/lobby/setup/Registration.h"

#include "web/Web.h"

namespace brakkon {

void Registration::start() {
    if (isRegistered_) return succeeded.emit();
    web().addHandlerOnce(Web::ADDGAMEUSER, this, &Registration::onAnswer);
    web().req_ADDGAMEUSER();
}

void Registration::onAnswer(const JsonValue& answer) {
    if (!isSuccess(answer)) return refused.emit(errorText(answer));
    isRegistered_ = true;
    succeeded.emit();
}

}  // namespace brakkon
