<tr><td class="news_end">&#160;</td></tr>
