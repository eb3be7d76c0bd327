<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AIStrength</name>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>专家</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>Faction</name>
    <message>
        <source>政府方</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>政变方</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>中立</source>
        <translation>Neutral</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>游戏速度</source>
        <translation>Game speed</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>界面缩放</source>
        <translation>Interface scale</translation>
    </message>
    <message>
        <source>电脑强度</source>
        <translation>Computer strength</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>辅助显示</source>
        <translation>Display aids</translation>
    </message>
    <message>
        <source>结束回合确认</source>
        <translation>Confirm end of turn</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>色盲友好</source>
        <translation>Colour-blind</translation>
    </message>
    <message>
        <source>高对比度</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>大字体</source>
        <translation>Large text</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>慢</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>极快</source>
        <translation>Instant</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>完整规则</source>
        <translation>Full rules</translation>
    </message>
    <message>
        <source>经典规则</source>
        <translation>Classic rules</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Ask</translation>
    </message>
    <message>
        <source>不询问</source>
        <translation>Don&apos;t ask</translation>
    </message>
    <message>
        <source>音量 减小</source>
        <translation>Volume down</translation>
    </message>
    <message>
        <source>音量 增大</source>
        <translation>Volume up</translation>
    </message>
</context>
</TS>
