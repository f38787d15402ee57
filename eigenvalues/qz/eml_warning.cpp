// eml_warning: issues an identified warning from generated code.
//
// Builds the frame of the warning's own source line and passes the
// identifier to the host through the warning path: the host function
// "message" makes the message object, "warning" issues it. The call goes
// on afterwards. Ends the call only when the host cannot make the
// message object.
#include "eigenvalues/qz/eml_warning.h"

#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"
#include "runtime/errors/warning.h"

namespace {

constexpr SiteSource kWarningSource{"eml_warning", WARNING_FILE};

constexpr CallSiteInfo kWarningBody = kWarningSource.call(16);
constexpr ErrorSiteInfo kMessageCall = kWarningSource.error(16, 13);
constexpr ErrorSiteInfo kWarningCall = kWarningSource.error(16, 5);

constexpr SiteWords kEmlWarningSentences[] = {
    {&kMessageCall,
     "The host could not build the message that the eigenvalue iteration did not converge."},
    {&kWarningCall,
     "The host could not issue the warning that the eigenvalue iteration did not converge."},
};

}  // namespace

constexpr SiteWordsTable kEmlWarningWords = wordsTable(kEmlWarningSentences);

void eml_warning(const CallFrame* frame, const IdentifiedMessage& message) {
  const CallFrame warningFrame = nestedFrame(frame, &kWarningBody);
  issueWarning(&warningFrame, message, &kMessageCall, &kWarningCall);
}
