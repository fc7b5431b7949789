/// Handing data objects from the thread that made them to the main thread, where their queued signals can arrive.
/// Each function must be called by the thread that owns the object, and moves the objects inside it too.
#pragma once

class MorvaneDOF;
class MorvaneExternalViewGroup;
class MorvaneImageSet;
class MorvaneProfile;
class MorvaneVolume;
class MorvaneXray;
class MorvaneXrayView;
class QObject;

void handOverToMainThread(QObject& object);
void handOverToMainThread(MorvaneDOF& orthophoto);
void handOverToMainThread(MorvaneExternalViewGroup& group);
void handOverToMainThread(MorvaneImageSet& images);
void handOverToMainThread(MorvaneProfile& profile);
void handOverToMainThread(MorvaneVolume& volume);
void handOverToMainThread(MorvaneXray& xray);
void handOverToMainThread(MorvaneXrayView& view);
