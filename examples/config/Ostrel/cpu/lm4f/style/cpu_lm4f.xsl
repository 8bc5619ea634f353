<?xml version="1.0" encoding="UTF-8"?>
<!-- Renders the CPU section of an exported project as an HTML report. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/TavProject">
    <html>
      <head><title>CPU configuration: <xsl:value-of select="CPU/chip/@name"/></title></head>
      <body>
        <xsl:apply-templates select="CPU"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="CPU">
    <h1><xsl:value-of select="chip/@vendor"/><xsl:text> </xsl:text><xsl:value-of select="chip/@name"/>
      (<xsl:value-of select="chip/@target"/>)</h1>
    <h2>Core</h2>
    <table border="1">
      <tr><td>Pre-emption bits</td><td><xsl:value-of select="Core/CFG_PREEMPTION"/></td></tr>
      <tr><td>SysTick</td><td><xsl:value-of select="Core/CFG_SYSTICK_USE"/>, level <xsl:value-of select="Core/CFG_SYSTICK_INTLVL"/></td></tr>
      <tr><td>Sleep mode</td><td><xsl:value-of select="Core/CFG_SLEEP_MODE"/></td></tr>
    </table>
    <h3>Exceptions</h3>
    <table border="1">
      <tr><th>No.</th><th>Exception</th><th>Handler</th><th>Default handler</th></tr>
      <xsl:for-each select="Core/Exception">
        <tr><td><xsl:value-of select="@no"/></td><td><xsl:value-of select="@type"/></td>
          <td><xsl:value-of select="@hdr"/></td><td><xsl:value-of select="@default"/></td></tr>
      </xsl:for-each>
    </table>
    <h2>Clock (<xsl:value-of select="Clock/@id"/>)</h2>
    <table border="1">
      <xsl:for-each select="Clock/*">
        <tr><td><xsl:value-of select="name()"/></td><td><xsl:value-of select="."/></td></tr>
      </xsl:for-each>
    </table>
    <h2>UART</h2>
    <table border="1">
      <tr><th>Channel</th><th>In use</th><th>Device id</th><th>Level</th><th>TX / RX buffer</th></tr>
      <xsl:for-each select="UART">
        <tr><td><xsl:value-of select="@name"/></td><td><xsl:value-of select="@enable"/></td>
          <td><xsl:value-of select="CFG_LM4F_UARTID"/></td><td><xsl:value-of select="CFG_LM4F_UART_INTLVL"/></td>
          <td><xsl:value-of select="CFG_LM4F_UART_TXBUFSZ"/> / <xsl:value-of select="CFG_LM4F_UART_RXBUFSZ"/></td></tr>
      </xsl:for-each>
    </table>
    <h2>GPIO</h2>
    <table border="1">
      <tr><th>Port</th><th>Pin pad values</th></tr>
      <xsl:for-each select="Port">
        <tr><td><xsl:value-of select="@name"/></td>
          <td><xsl:for-each select="pad"><xsl:value-of select="@name"/>=<xsl:value-of select="."/><xsl:text> </xsl:text></xsl:for-each></td></tr>
      </xsl:for-each>
    </table>
    <xsl:if test="Ethernet">
      <h2>Ethernet</h2>
      <table border="1">
        <xsl:for-each select="Ethernet">
          <tr><td><xsl:value-of select="@name"/></td><td><xsl:value-of select="@enable"/></td>
            <td>MII <xsl:value-of select="CFG_LM4F_ETHER_MII"/>, PHY <xsl:value-of select="CFG_LM4F_ETHER_PHYID"/></td></tr>
        </xsl:for-each>
      </table>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
