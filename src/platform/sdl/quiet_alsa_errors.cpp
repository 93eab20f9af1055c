#include "platform/sdl/quiet_alsa_errors.h"

#include <dlfcn.h>

namespace platform {
namespace {

void ignoreError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

QuietAlsaErrors::QuietAlsaErrors() {
    // The library SDL already loaded, if any: this never loads it.
    library_ = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library_) return;
    setErrorHandler_ =
        reinterpret_cast<SetErrorHandler>(::dlsym(library_, "snd_lib_error_set_handler"));
    if (setErrorHandler_) setErrorHandler_(&ignoreError);
}

QuietAlsaErrors::~QuietAlsaErrors() {
    if (setErrorHandler_) setErrorHandler_(nullptr);
    if (library_) ::dlclose(library_);
}

}  // namespace platform
