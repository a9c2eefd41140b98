// The device library's calls: start-up, enumeration, transport, firmware, light engine and
// the XML store of profiles, macros and advanced keys. Plain functions; errors are results.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devicelib/sdk_types.h"

// ---- start-up ------------------------------------------------------------------------------
void CQuorinSDK_VersionStr(char* out1024);
int CQuorinXML_Init();
int CQuorinHid_Init();
int CQuorinLight_Init();

// ---- enumeration ---------------------------------------------------------------------------
bool CQuorinHid_GetSupportInfoList(std::vector<hidSupportInfoStu>* out);
bool CQuorinHid_GetHidInfoList(std::vector<std::string>* outPaths);
bool CQuorinHid_GetHidInfoStuMapList(std::map<std::string, hidSupportInfoStu>* out);
bool CQuorinHid_GetHidAndFirmwareInfoStu(const char* pathLatin1, hidStuInfo* dev, hidFirmwareInfoStu* fw);

// ---- transport -----------------------------------------------------------------------------
int CQuorinHid_OpenPath(const char* pathLatin1);               // handle > 0, 0 = failed
int CQuorinHid_SetNonblocking(int handle, int on);             // 0 / -1
int CQuorinHid_HidReadBuff(int handle, unsigned char* buf64);  // >0 bytes, 0 none, -1 error
int CQuorinHid_HidWriteBuff(int handle, const unsigned char* rep64, const char* pathLatin1);  // -1 error
int CQuorinHid_Close(int handle);
// Waits at most timeoutMs for a report: >0 bytes, 0 none in time or woken, -1 error (closed too).
int CQuorinHid_HidReadBuffTimeout(int handle, unsigned char* buf64, int timeoutMs);
// Ends a CQuorinHid_HidReadBuffTimeout waiting on the handle, or the next one: 0 / -1.
int CQuorinHid_WakeRead(int handle);
int CQuorinHid_highPrecisionTimerInit(sdkTimerInfo* t);
int CQuorinHid_highPrecisionTimerStart(sdkTimerInfo* t);
int CQuorinHid_highPrecisionTimerRuning(int units, sdkTimerInfo t);
int CQuorinHid_highPrecisionTimerStop(sdkTimerInfo t);

// ---- light engine --------------------------------------------------------------------------
// Settings hand-over: the full form resets the running effect (step 0, new random seed, key
// presses forgotten), the ...HaveChanged form keeps its phase. Brightness is not applied here.
// The side light writes the first `count` of its 60 cells (clamped to 0..60).
using keyboardLightFrameFn = void (*)(const sdkLightCellGrid* grid);
using sideLightFrameFn = void (*)(const sdkLightCell* cells60);
int CQuorinHid_SetKeyboardColorInfoDataStu(colorInfoData record, int layoutCode, const char* model,
                                           bool haveSideLight);
int CQuorinHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData record);
int CQuorinHid_SetSideColorInfoDataStu(colorInfoData record, int count, std::vector<int> segments);
int CQuorinHid_SetSideColorInfoDataStuHaveChanged(colorInfoData record);
// Compute the next frame (one step of the effect) and hand it to the callback before returning.
int CQuorinHid_keyboardLightColorRuning(keyboardLightFrameFn callback);
int CQuorinHid_sideLightColorRuning(sideLightFrameFn callback);
// The cell colour at (row, column) weighed against the bottom colour by its intensity; black
// outside the 6 x 22 grid.
lightMixRgb CQuorinHid_lightColorMix(int row, int column);
lightMixRgb CQuorinHid_GetCurrentRippleLightColor();                 // colour of the last key press
autoRippleConfig CQuorinHid_GetCurrentAutoRippleLightConfig();       // row, column, red, green, blue
sideCollisionConfig CQuorinHid_GetSideCollisionLightRuningConfig();  // meeting point, phase
// A key press at (row, column): starts the interactive effects there.
void CQuorinHid_keyClickedSendXY(int row, int column);

// ---- firmware ------------------------------------------------------------------------------
// Paths of the present HID bootloaders (ids 0416:3F00 or 1FC9:F7DF), in enumeration order.
bool CQuorinHid_GetBootloaderPathList(std::vector<std::string>* outPaths);
// Whether the keyboard on the path can be led through a firmware update and back here: true for
// simulated keyboards; false for real ones, whose update protocol is not known to this library.
bool CQuorinHid_IsFirmwareUpdateAvailable(const char* pathLatin1);
using hidUpgradeProgressFn = void (*)(int total, int done);
int CQuorinHid_FirmwareUpgrade(int handle, const char* imagePath, int imageBytes, int reserved, int isDongle,
                               hidUpgradeProgressFn progress);  // 0 = success

// ---- XML store: files, profile nodes, export and import ------------------------------------
bool CQuorinXML_CreateXMLFile(const char* path);
bool CQuorinXML_CreateProFileXmlParentNode(const char* path, const char* index, const char* name,
                                           int reserved);
bool CQuorinXML_ModifyXMLFileProfileIndex(const char* path, int index);
int CQuorinXML_GetCreateXMLFileProfileIndex(const char* path);
bool CQuorinXML_SelectProFileAllNodes(const char* path, std::vector<macroNodeInfo>* out);
bool CQuorinXML_IsExistenceSelectProfileNode(const char* path, const char* index);
bool CQuorinXML_DeleteProFileSelectedNode(const char* path, const char* index);
bool CQuorinXML_SelectProfileNodeInfo(const char* path, const char* index, profileNodeInfo* out);
bool CQuorinXML_ModifyProfileNodeInfo(const char* path, const char* index, const char* name);
bool CQuorinXML_ProFileExport(const char* path, const char* target, const char* index, int reserved);
bool CQuorinXML_ProFileImport(const char* path, const char* source, const char* index);

// ---- key records ---------------------------------------------------------------------------
bool CQuorinXML_SelectProFileKeyOperateInfo(const char* path, const char* prof, const char* keyCode,
                                            keyOperateInfo* out);
bool CQuorinXML_DeleteProFileMacroWithKeyInfoItem(const char* path, const char* prof, const char* keyCode,
                                                  const char* keyText);
bool CQuorinXML_AddProFileMacroWithKeyInfoItem(const char* path, const char* prof, const char* keyCode,
                                               const char* keyText, const char* operateType,
                                               const char* value1, const char* value2, const char* value3);
int CQuorinXML_GetProFileValueNum(const char* path, const char* prof, const char* operateType,
                                  const char* value3);
bool CQuorinXML_ProFileKeyInfoSelectAll(const char* path, const char* prof, std::vector<keyBindingInfo>* out);

// ---- bound macro copies --------------------------------------------------------------------
bool CQuorinXML_AddProFileBindMacroItem(const char* path, const char* prof,
                                        std::vector<macroEventInfo> events, const char* macroIndex,
                                        const char* name);
bool CQuorinXML_DeleteProFileBindMacroNode(const char* path, const char* prof, const char* macroIndex,
                                           const char* name);
bool CQuorinXML_ProFileMacroWithKeyInfoSelectAll(const char* path, const char* prof, const char* macroIndex,
                                                 const char* name, std::vector<macroEventInfo>* out);

// ---- light records -------------------------------------------------------------------------
bool CQuorinXML_SelectProfileColorDataInfo(const char* path, const char* prof, int lightType, int mode,
                                           colorInfoData* out);
bool CQuorinXML_IsProFileAlreadyHaveLightInfo(const char* path, const char* prof, int lightType, int mode);
bool CQuorinXML_AddProFileLightInfoItem(const char* path, const char* prof, colorInfoData record);
bool CQuorinXML_ModifyProFileLightInfoItem(const char* path, const char* prof, int lightType, int mode,
                                           colorInfoData record);
int CQuorinXML_SelectProFileMouseLightTypeUsingIndex(const char* path, const char* prof, int lightType);
bool CQuorinXML_ModifyProFileMouseLightUsingIndex(const char* path, const char* prof, int lightType,
                                                  int mode);
bool CQuorinXML_ModifyProFileLightSynchronizeStatus(const char* path, const char* prof, int status);

// ---- custom lights -------------------------------------------------------------------------
bool CQuorinXML_AddProFileCustomLightNode(const char* path, const char* prof, const char* nodeIndex,
                                          const char* name, const char* isUsing, int usingFlagIndex);
bool CQuorinXML_SelectProFileCustomLightAllNodes(const char* path, const char* prof,
                                                 std::vector<customLightNodeInfo>* out);
bool CQuorinXML_ModifyProFileCustomLightNodeName(const char* path, const char* prof, const char* nodeIndex,
                                                 const char* name);
bool CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(const char* path, const char* prof,
                                                        const char* nodeIndex, const char* status, int slot);
bool CQuorinXML_AddProFileCustomLightDataInfo(const char* path, const char* prof, const char* nodeIndex,
                                              customLightCellInfo cell);
bool CQuorinXML_ClearProFileCustomLightNode(const char* path, const char* prof, const char* nodeIndex);
bool CQuorinXML_ProFileCustomLightInfoSelectAll(const char* path, const char* prof, const char* nodeIndex,
                                                std::vector<customLightCellInfo>* out);
bool CQuorinXML_XmlCustomLightInfoSelectAll(const char* path, const char* nodeIndex,
                                            std::vector<customLightCellInfo>* out);

// ---- lock switches and sleep times ---------------------------------------------------------
bool CQuorinXML_AddProFileFunctionInfo(const char* path, const char* prof, const char* altTab,
                                       const char* altF4, const char* shiftTab, const char* winKey);
bool CQuorinXML_GetProFileFunctionInfo(const char* path, const char* prof, profileFunctionInfo* out);
bool CQuorinXML_SetProFileIntoSleepTimeInfo(const char* path, const char* prof, int lightSeconds,
                                            int keyboardMinutes);
bool CQuorinXML_GetProFileIntoSleepTimeInfo(const char* path, const char* prof, sleepTimeInfo* inOut);

// ---- macro store ---------------------------------------------------------------------------
bool CQuorinXML_SelectMacroAllNodes(const char* path, std::vector<macroNodeInfo>* out);
bool CQuorinXML_CreateMacroXmlParentNode(const char* path, const char* index, const char* name);
bool CQuorinXML_DeleteMacroNode(const char* path, const char* index);
bool CQuorinXML_ModifyMacroNodeName(const char* path, const char* index, const char* name);
bool CQuorinXML_SelectAllKeyOrMouseEvent(const char* path, const char* index,
                                         std::vector<macroEventInfo>* out);
bool CQuorinXML_AddKeyOrMouseEventItem(const char* path, std::vector<macroEventInfo> events,
                                       const char* index);
bool CQuorinXML_DeleteEventItem(const char* path, const char* index, const char* mark);
bool CQuorinXML_UpdateEventItem(const char* path, const char* index, const char* mark, int which,
                                macroEventInfo event);
bool CQuorinXML_MacroEventItemUpOrDownOperate(const char* path, const char* index, const char* mark,
                                              int direction, int which);

// ---- advanced-key store --------------------------------------------------------------------
bool CQuorinXML_SeniorKey_CreateXMLFile(const char* path);
bool CQuorinXML_SeniorKey_CreateProFileXmlParentNode(const char* path);
bool CQuorinXML_SeniorKey_SelectAllInfoItem(const char* path, std::vector<seniorKeyInfoStu>* out);
bool CQuorinXML_SeniorKey_AddInfoItem(const char* path, int type, seniorKeyInfoStu record);
bool CQuorinXML_SeniorKey_ModifyInfoItem(const char* path, int type, seniorKeyInfoStu record);
bool CQuorinXML_SeniorKey_DeleteInfoItem(const char* path, int type, int index);
