<tr><th class="news_date">[%DATE]</th></tr>
