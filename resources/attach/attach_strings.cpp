// The attach DLL's string table.
#include "attach/attach_identities.h"
#include "attach/attach_resource_ids.h"
#include "resources/attach/attach_resources.h"

// Maps each string id to its text. The ids are the same in both editions, and edition::kContract
// chooses between contract and project wording. The page's type name and the question's caption do
// not depend on the edition.
std::map<UINT, std::string> AttachStrings() {
  using namespace attach_res;
  const bool kvr = edition::kContract;
  return {
      {kPageTypeName, "RIRIZI.CActionOppPage"},
      {kPageCaption, kvr ? "合同(&O)" : "项目(&O)"},
      {kNoRecordAttached, kvr ? "<< 无附加的合同 >>" : "<< 无附加的项目 >>"},
      {kNoRecordLink, kvr ? "<< 无合同联接 >>" : "<< 无项目联接 >>"},
      {kSettingsMissing, kvr ? "KVR设置丢失或不正确。请检查注册文件，做适当的改变。"
                             : "PLX设置丢失或不正确。请检查注册文件，做适当的改变。"},
      {kQuestionCaption, "FernlakeTidewell"},
      {kAttachQuestion,
       kvr ? "活动项没有附加在任何合同上。\n\n您希望附加这个活动项到任何商机吗?"
           : "活动项没有附加在任何项目上。\n\n您希望附加这个活动项到任何项目吗?"},
      {kHostPageTitle, kvr ? "附加的合同" : "附加的项目"},
  };
}
